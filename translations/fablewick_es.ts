<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>más de %1 páginas</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>más de %1 dibujos en una página</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>un texto de página de más de %1 letras</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>un campo de portada de más de %1 letras</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>La página %1 tiene %2.</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>Tiene %1.</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>Falta una parte de este libro.</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>No se pudo abrir este libro.</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>El libro es demasiado grande para volver a abrirlo.</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>No se pudo guardar tu libro.</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>Este archivo no es un libro.</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>No se pudo leer este libro.</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>Su portada no tiene un color de libro.</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>La página %1 tiene algo que los libros no tienen: %2</translation>
    </message>
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>No está escrito como un libro, en la línea %1.</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>Tiene más de lo que puede tener un libro, en la línea %1.</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>¡Este libro está vacío!</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>¡Es hora de escribir un cuento!</translation>
    </message>
</context>
<context>
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>pasa los límites de un libro: %1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>el color «%1» no es uno de %2</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>la página %1 tiene «%2», que no es un dibujo del catálogo</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>el lector no puede mostrarlo</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Airplane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Osito</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Bici</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Niño</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Pez</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Niña</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montaña</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Policía</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Papá Noel</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Monopatín</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Balón</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>Superheroína</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>Superhéroe</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Espada</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Unicornio</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>Videojuego</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnología</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animales</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Gente</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>Juguetes</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcoíris</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>Título del libro</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>Mi libro</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mi nombre</translation>
    </message>
</context>
<context>
    <name>CoverLayout</name>
    <message>
        <source>By:  %1</source>
        <translation>Por:  %1</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>About this book</source>
        <translation>Sobre este libro</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>Este libro</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>El libro</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2, hecho con Fablewick.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Tipos de letra</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>Este archivo no está.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>Aquí hay un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>No puedes leer este archivo.</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>Este camino da vueltas en círculo.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>El nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>El ordenador está muy ocupado: cierra otra aplicación y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>No se pudo leer el disco.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Esto no es un archivo.</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>El archivo es demasiado grande: %1 bytes, más de %2.</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>El archivo es demasiado grande: más de %1 bytes.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>Esto no es un archivo: elige otro nombre.</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>Este enlace es de otra persona: elige otro nombre.</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>Este nombre da vueltas en círculo: elige otro nombre.</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>Este enlace no lleva a ningún sitio: elige otro nombre.</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>Este enlace lleva a una carpeta: elige otro nombre.</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>Aquí no se puede seguir este enlace: elige otro nombre.</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>El archivo cambió mientras se guardaba: vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>Este libro es solo de lectura.</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>Este archivo tiene otros nombres (enlaces duros): elige otro nombre.</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>%1 es demasiado grande: %2 bytes, más de los %3 que cabe aquí en un archivo.</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>%1 es demasiado grande para este disco: %2 bytes. Elige otra carpeta.</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>El disco está lleno: libera espacio o elige otra carpeta.</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>El libro es demasiado grande para este disco: elige otra carpeta.</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>En este disco no se puede escribir: elige otra carpeta.</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>No puedes guardar en esta carpeta: elige otra carpeta.</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>Esta carpeta no está: elige otra carpeta.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>Aquí hay un archivo, no una carpeta: elige otra carpeta.</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>Una carpeta tiene este nombre: elige otro nombre.</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>El nombre es demasiado largo: elige uno más corto.</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>Este camino da vueltas en círculo: elige otra carpeta.</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>El archivo está en uso: ciérralo en otro sitio o elige otro nombre.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>El ordenador está muy ocupado: cierra otra aplicación y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>No se pudo escribir en el disco: revísalo o elige otra carpeta.</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1: vuelve a intentarlo o elige otra carpeta.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>Primero pon un dibujo en esta página</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>Esta página está llena</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>Este libro está lleno</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Acentos</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alfabeto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>Mayúsculas fijas</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>CAMBIAR PORTADA</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>Otro sitio…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>crea-lee-comparte</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>el equipo de Fablewick</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>Elige en la barra qué tipo de dibujos quieres</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>Toca en la barra el dibujo que quieres en tu libro</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>Puedes mover los dibujos por la página arrastrándolos

O cambiarlos con más, menos, girar y borrar, abajo a la derecha de la barra - Funcionan con el último dibujo que tocaste</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>Con los botones de arriba puedes añadir páginas o volver a las anteriores - ¡No olvides guardar cuando termines!</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>Fablewick lo ha hecho el equipo de Fablewick. Para saber más, lee el archivo README que viene con la aplicación.</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>Dibujos: Twemoji, CC-BY 4.0. Letras: Comic Neue, Klee One, Andika, Noto Sans y Noto Color Emoji, SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>¿Cómo se llama tu libro?</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>Elige tu color favorito:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda con las opciones de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la versión.</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>Guarda tu libro</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>Abre un libro</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>El archivo es demasiado grande para ser un libro.</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>Guarda tu libro</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>Su nombre:</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>Un libro sin título</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>Elige un libro</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>Aún no hay libros aquí.</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>Haz uno con «Crear» o busca en otro sitio.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>TU TEXTO AQUÍ</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Cuento</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>demasiado grande: %1 bytes, más que el límite de %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>no es un libro: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>las páginas de 1 guardado</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>las páginas de %1 guardados</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>antes: %1, %2 bytes, %3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>solo las páginas más nuevas</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>sin páginas</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>después: %1, %2 bytes, %3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>no se puede empezar el PDF</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>no cabe otra página</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>El PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>no se puede hacer la imagen</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>La imagen %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>--scale es para --png; un PDF se dibuja con vectores</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>--scale toma un número mayor que 0 y como mucho 8</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>--screen es para un PDF o PNG; un EPUB y una página web llevan solo el libro</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>Este es el propio libro: elige otro nombre.</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1: una exportación termina en .pdf, .epub, .html o .htm, o es una carpeta con --png</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>El EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>La página web</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>escribiendo pantalla</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>info toma un archivo de libro y --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>export toma un archivo de libro y dónde escribirlo</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>--mode es para info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>compact toma un archivo de libro y, si va a otro sitio, dónde escribirlo</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>compact no toma opciones</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>orden desconocida</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>uso: fablewick-book export ARCHIVO OUT.epub|OUT.html [--lang CODE]
     fablewick-book export ARCHIVO OUT.pdf [--screen]
     fablewick-book export ARCHIVO CARPETA --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>--lang es para un EPUB o una página web; un PDF y los PNG no tienen texto propio</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>un idioma es una etiqueta como en, fr o pt-BR</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>no se puede hacer el PDF</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>usage: fablewick-book info FILE [--mode cover|read]
       fablewick-book export FILE OUT.epub [--lang CODE]
       fablewick-book export FILE OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
       fablewick-book compact FILE [OUT]
       fablewick-book --help | --version

info    reads FILE as the app reads a book, for editing (cover, the
        default) or for the reader (read), and prints one JSON object:
        the cover fields, whether the book would open, every page with
        its items, and where the reading stopped if it did (at an item
        it does not know, or past one of a book&apos;s limits).
export  writes the book in FILE as the reader shows it, the cover first
        and &quot;The End&quot; last: OUT.epub, an EPUB 3 with a fixed layout for
        e-readers (text as text, pictures as SVG, fonts embedded, a last
        page of credits); OUT.html, one web page holding everything, the
        pages one after another, a page a sheet when printed; OUT.pdf,
        a page a screen drawn as vectors; or with --png, DIR/cover.png,
        DIR/page-001.png, ..., DIR/the-end.png, N times 1024x600. The PDF
        and the PNGs print the book without the reader&apos;s buttons;
        --screen keeps them, as the screen shows them. The EPUB and the
        page say the book is in the language CODE (en, fr, pt-BR), or
        without --lang in the system&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES,
        LANG; en where they say C).
compact writes FILE again with only its newest pages (every save in the
        app adds the whole book once more), to OUT or over FILE, safely:
        a failed write leaves the file as it was. Prints both sizes.

A file that is not a book prints &quot;not a book: REASON&quot; and exits with 2;
an unknown option prints this text and exits with 2; other misuse and a
failed write exit with 1. Everything is written whole or not at all.
</source>
        <translation>uso: fablewick-book info FILE [--mode cover|read]
     fablewick-book export FILE OUT.epub [--lang CODE]
     fablewick-book export FILE OUT.html [--lang CODE]
     fablewick-book export FILE OUT.pdf [--screen]
     fablewick-book export FILE DIR --png [--scale N] [--screen]
     fablewick-book compact FILE [OUT]
     fablewick-book --help | --version

info    lee FILE como la aplicación lee un libro, para editarlo (cover,
        por defecto) o para el lector (read), e imprime un objeto JSON:
        los campos de la portada, si el libro se abriría, cada página con
        sus elementos y dónde se paró la lectura, si se paró (en un
        elemento que no conoce o al pasar uno de los límites de un libro).
export  escribe el libro de FILE como lo muestra el lector, primero la
        portada y al final «The End»: OUT.epub, un EPUB 3 de diseño fijo
        para lectores electrónicos (texto como texto, dibujos como SVG,
        letras incrustadas, una última página de créditos); OUT.html, una
        página web que lo tiene todo, las páginas una tras otra, una por
        hoja al imprimir; OUT.pdf, una página por pantalla en vectores; o
        con --png, DIR/cover.png, DIR/page-001.png, ..., DIR/the-end.png,
        N veces 1024x600. El PDF y los PNG imprimen el libro sin los
        botones del lector; --screen los deja, como en la pantalla.
        El EPUB y la página dicen que el libro está en el idioma CODE
        (en, fr, pt-BR), o sin --lang en el del sistema (LANGUAGE,
        LC_ALL, LC_MESSAGES, LANG; en donde dicen C).
compact vuelve a escribir FILE solo con sus páginas más nuevas (cada vez
        que se guarda en la aplicación se añade el libro entero otra vez),
        en OUT o sobre FILE, con seguridad: si la escritura falla, el
        archivo queda como estaba. Imprime los dos tamaños.

Un archivo que no es un libro imprime «no es un libro: MOTIVO» y termina
con 2; una opción desconocida imprime este texto y termina con 2; otros
malos usos y una escritura fallida terminan con 1. Todo se escribe entero
o nada.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>Crea libros ilustrados, guárdalos y vuelve a leerlos.
Con BOOK.xml, abre ese libro para leerlo.</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>Empezar en una ventana en vez de a pantalla completa.</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>Dibujar SCREEN en OUT.png sin ventana y salir; &quot;all&quot; dibuja todas las pantallas en la carpeta OUT.</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>Con --screenshot: dibujar a N veces 1024x600.</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>Recorrer todas las pantallas, mostrar la memoria máxima usada y salir.</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>Guardar los libros en DIR en vez de en la carpeta de documentos.</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>Mostrar las palabras en el idioma CODE (de, el, es, fr, it, pt, ru, zh_CN; en para inglés) en vez del del sistema.</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>Un libro para leer.</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>--screenshot SCREEN necesita un OUT.png (o una carpeta para &quot;all&quot;).</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>--screenshot necesita una SCREEN.</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>--scale necesita un número mayor que 0.</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>Un libro cada vez.</translation>
    </message>
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>El teclado propio de la aplicación en la pantalla: &quot;on&quot;, &quot;off&quot; o &quot;auto&quot; (por defecto): donde la plataforma no muestra ninguno y no se ha pulsado ninguna tecla en un teclado físico.</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>--keyboard admite on, off o auto.</translation>
    </message>
</context>
</TS>
