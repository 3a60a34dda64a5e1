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
</context>
</TS>
