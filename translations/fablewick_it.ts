<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>più di %1 pagine</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>più di %1 immagini in una pagina</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>un testo di pagina di più di %1 caratteri</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>un campo di copertina di più di %1 caratteri</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>La pagina %1 ha %2.</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>Ha %1.</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>Manca una parte di questo libro.</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>Non si è potuto aprire questo libro.</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>Il libro è troppo grande per essere riaperto.</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Non si è potuto salvare il tuo libro.</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>Questo file non è un libro.</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>Non si è potuto leggere questo libro.</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>La copertina non ha un colore da libro.</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>La pagina %1 contiene qualcosa che i libri non hanno: %2</translation>
    </message>
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>Non è scritto come un libro, alla riga %1.</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>Contiene più di quanto può un libro, alla riga %1.</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>Questo libro è vuoto!</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>È ora di scrivere una storia!</translation>
    </message>
</context>
<context>
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>supera i limiti di un libro: %1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>il colore «%1» non è uno di %2</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>la pagina %1 contiene «%2», che non è un’immagine del catalogo</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>il lettore non può mostrarlo</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Airplane</source>
        <translation>Aereo</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Orsetto</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Bici</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Palazzo</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Cane</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drago</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Pesce</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Bambina</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagna</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Poliziotto</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Razzo</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Babbo Natale</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Skateboard</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Pallone</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>Supereroina</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>Supereroe</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Spada</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Albero</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Unicorno</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>Videogioco</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnologia</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>Giocattoli</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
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
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcobaleno</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>Titolo del libro</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>Il mio libro</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Il mio nome</translation>
    </message>
</context>
<context>
    <name>CoverLayout</name>
    <message>
        <source>By:  %1</source>
        <translation>Di:  %1</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>About this book</source>
        <translation>Informazioni su questo libro</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>Questo libro</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> di %1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>Il libro</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2, fatto con Fablewick.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>Questo file non c’è.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>Qui c’è un file, non una cartella.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Non puoi leggere questo file.</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>Questo percorso gira in tondo.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Il computer è troppo occupato: chiudi un’altra app e riprova.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Non si è potuto leggere il disco.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Questo non è un file.</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>Il file è troppo grande: %1 byte, più di %2.</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>Il file è troppo grande: più di %1 byte.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>Questo non è un file: scegli un altro nome.</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>Questo collegamento è di qualcun altro: scegli un altro nome.</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>Questo nome gira in tondo: scegli un altro nome.</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>Questo collegamento non porta da nessuna parte: scegli un altro nome.</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>Questo collegamento porta a una cartella: scegli un altro nome.</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>Qui non si può seguire questo collegamento: scegli un altro nome.</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>Il file è cambiato mentre veniva salvato: riprova.</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>Questo libro è di sola lettura.</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>Questo file ha altri nomi (collegamenti fisici): scegli un altro nome.</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>%1 è troppo grande: %2 byte, più dei %3 che un file può contenere qui.</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>%1 è troppo grande per questo disco: %2 byte. Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>Il disco è pieno: libera spazio o scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>Il libro è troppo grande per questo disco: scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>Su questo disco non si può scrivere: scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>Non puoi salvare in questa cartella: scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>Questa cartella non c’è: scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>Qui c’è un file, non una cartella: scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>Una cartella ha questo nome: scegli un altro nome.</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>Il nome è troppo lungo: scegline uno più corto.</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>Questo percorso gira in tondo: scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>Il file è in uso: chiudilo altrove o scegli un altro nome.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Il computer è troppo occupato: chiudi un’altra app e riprova.</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>Non si è potuto scrivere sul disco: controllalo o scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1: riprova o scegli un’altra cartella.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>Prima metti un’immagine su questa pagina</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>Questa pagina è piena</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>Questo libro è pieno</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>Maiuscolo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Accenti</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alfabeto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>Maiuscole bloccate</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>CAMBIA COPERTINA</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>Altrove…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>crea-leggi-condividi</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>il team di Fablewick</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>Scegli nella barra il tipo di immagini che vuoi</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>Tocca nella barra l’immagine che vuoi nel tuo libro</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>Puoi spostare le immagini sulla pagina trascinandole

Oppure cambiarle con più, meno, ruota ed elimina, in basso a destra nella barra - Agiscono sull’ultima immagine toccata</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>Con i tasti in alto puoi aggiungere pagine o tornare a quelle di prima - Non dimenticare di salvare quando hai finito!</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>Fablewick è stato fatto dal team di Fablewick. Per saperne di più, leggi il file README che accompagna l’app.</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>Immagini: Twemoji, CC-BY 4.0. Caratteri: Comic Neue, Klee One, Andika, Noto Sans e Noto Color Emoji, SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>Come si chiama il tuo libro?</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>Scegli il tuo colore preferito:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l’aiuto sulle opzioni.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l’aiuto con le opzioni di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la versione.</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>Salva il tuo libro</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>Apri un libro</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>Il file è troppo grande per essere un libro.</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>Salva il tuo libro</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>Il suo nome:</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>Salvato!</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>Un libro senza titolo</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, di %2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>Scegli un libro</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>Qui non ci sono ancora libri.</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>Creane uno con «Crea» o cerca altrove.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>IL TUO TESTO QUI</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Storia</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>troppo grande: %1 byte, oltre il limite di %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>non è un libro: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>le pagine di 1 salvataggio</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>le pagine di %1 salvataggi</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>prima: %1, %2 byte, %3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>solo le pagine più recenti</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>nessuna pagina</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>dopo:  %1, %2 byte, %3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>impossibile iniziare il PDF</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>non c’è spazio per un’altra pagina</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>Il PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>impossibile creare l’immagine</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>L’immagine %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>--scale è per --png; un PDF è disegnato in vettori</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>--scale vuole un numero maggiore di 0 e al massimo 8</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>--screen è per un PDF o dei PNG; un EPUB e una pagina web contengono solo il libro</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>Questo è il libro stesso: scegli un altro nome.</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1: un’esportazione finisce in .pdf, .epub, .html o .htm, o è una cartella con --png</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>L’EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>La pagina web</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>scrittura della schermata</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>info vuole un file di libro e --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>export vuole un file di libro e dove scriverlo</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>--mode è per info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>compact vuole un file di libro e, se deve andare altrove, dove scriverlo</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>compact non vuole opzioni</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>comando sconosciuto</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>uso: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
     fablewick-book export FILE OUT.pdf [--screen]
     fablewick-book export FILE CARTELLA --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>--lang è per un EPUB o una pagina web; un PDF e i PNG non hanno testo proprio</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>una lingua è un’etichetta come en, fr o pt-BR</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>il PDF non si può fare</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossibile avviare %1: %2</translation>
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

info    legge FILE come l’app legge un libro, per modificarlo (cover,
        predefinito) o per il lettore (read), e stampa un oggetto JSON: i
        campi della copertina, se il libro si aprirebbe, ogni pagina con i
        suoi elementi e dove si è fermata la lettura, se si è fermata (a
        un elemento sconosciuto o oltre uno dei limiti di un libro).
export  scrive il libro di FILE come lo mostra il lettore, prima la
        copertina e per ultimo «The End»: OUT.epub, un EPUB 3 a layout
        fisso per e-reader (testo come testo, immagini in SVG, caratteri
        incorporati, un’ultima pagina di crediti); OUT.html, una pagina web
        che contiene tutto, le pagine una dopo l’altra, una per foglio in
        stampa; OUT.pdf, una pagina per schermata in vettori; oppure con
        --png, DIR/cover.png, DIR/page-001.png, ..., DIR/the-end.png, N
        volte 1024x600. Il PDF e i PNG stampano il libro senza i tasti del
        lettore; --screen li mantiene, come sullo schermo.
        L’EPUB e la pagina dicono che il libro è nella lingua CODE
        (en, fr, pt-BR), o senza --lang in quella del sistema
        (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; en dove dicono C).
compact riscrive FILE con solo le sue pagine più recenti (ogni salvataggio
        nell’app aggiunge di nuovo tutto il libro), in OUT o sopra FILE, in
        sicurezza: una scrittura fallita lascia il file com’era. Stampa
        entrambe le dimensioni.

Un file che non è un libro stampa «non è un libro: MOTIVO» ed esce con 2;
un’opzione sconosciuta stampa questo testo ed esce con 2; altri usi errati
e una scrittura fallita escono con 1. Tutto viene scritto per intero o
per niente.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>Crea libri illustrati, salvali e rileggili.
Con BOOK.xml, apre quel libro per leggerlo.</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>Avvia in una finestra invece che a schermo intero.</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>Disegna SCREEN in OUT.png senza finestra ed esce; &quot;all&quot; disegna ogni schermata nella cartella OUT.</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>Con --screenshot: disegna a N volte 1024x600.</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>Percorre ogni schermata, stampa la memoria massima usata ed esce.</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>Tieni i libri in DIR invece che nella cartella dei documenti.</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>Mostra le parole nella lingua CODE (de, el, es, fr, it, pt, ru, zh_CN; en per l’inglese) invece di quella del sistema.</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>Un libro da leggere.</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>--screenshot SCREEN richiede un OUT.png (o una cartella per &quot;all&quot;).</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>--screenshot richiede uno SCREEN.</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>--scale richiede un numero maggiore di 0.</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>Un libro alla volta.</translation>
    </message>
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>La tastiera dell’app sullo schermo: &quot;on&quot;, &quot;off&quot; o &quot;auto&quot; (predefinito): dove la piattaforma non ne mostra nessuna e non è stato premuto alcun tasto su una tastiera vera.</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>--keyboard accetta on, off o auto.</translation>
    </message>
</context>
</TS>
