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
</context>
</TS>
