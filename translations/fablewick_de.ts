<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>mehr als %1 Seiten</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>mehr als %1 Bilder auf einer Seite</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>einen Seitentext mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>ein Feld des Umschlags mit mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>Seite %1 hat %2.</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>Es hat %1.</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>Ein Teil dieses Buches fehlt.</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>Dieses Buch ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>Das Buch ist zu groß, um es wieder zu öffnen.</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Dein Buch konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>Diese Datei ist kein Buch.</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>Dieses Buch ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>Sein Umschlag hat keine Farbe, die Bücher haben.</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>Seite %1 enthält etwas, das Bücher nicht haben: %2</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>Dieses Buch ist leer!</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>Zeit, eine Geschichte zu schreiben!</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Airplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Teddy</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Junge</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Polizist</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Weihnachtsmann</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Skateboard</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Fußball</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>Superheldin</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>Superheld</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Schwert</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Einhorn</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>Videospiel</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Leute</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>Spielzeug</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>Buchtitel</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>Mein Buch</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mein Name</translation>
    </message>
</context>
<context>
    <name>CoverLayout</name>
    <message>
        <source>By:  %1</source>
        <translation>Von:  %1</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>COVER ÄNDERN</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>Anderswo…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>erfinden-lesen-teilen</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>das Fablewick-Team</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>Wähle in der Leiste, welche Art von Bildern du willst</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>Tippe in der Leiste auf das Bild, das in dein Buch soll</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>Du kannst die Bilder auf deiner Seite herumziehen

Oder du änderst sie mit Plus, Minus, Drehen und Löschen unten in der rechten Leiste - Das wirkt auf das Bild, das du zuletzt angetippt hast</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>Mit den Knöpfen oben kannst du Seiten dazutun oder zu früheren Seiten zurückgehen - Vergiss nicht zu speichern, wenn du fertig bist!</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>Fablewick wurde vom Fablewick-Team gemacht. Mehr dazu steht in der Datei README, die mit der App kommt.</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>Bilder: Twemoji, CC-BY 4.0. Schriften: Comic Neue, Klee One, Andika, Noto Sans und Noto Color Emoji, SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>Wie heißt dein Buch?</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>Wähle deine Lieblingsfarbe:</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>Speichere dein Buch</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>Sein Name:</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>Ein Buch ohne Titel</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, von %2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>Wähle ein Buch</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>Hier sind noch keine Bücher.</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>Mach eins mit „Neu“ oder sieh anderswo nach.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>DEIN TEXT HIER</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>Bilderbücher machen, speichern und wieder lesen.
Mit BOOK.xml öffnet es dieses Buch zum Lesen.</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>In einem Fenster starten statt im Vollbild.</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>SCREEN ohne Fenster in OUT.png zeichnen und beenden; &quot;all&quot; zeichnet jeden Bildschirm in den Ordner OUT.</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>Mit --screenshot: in N-facher Größe von 1024x600 zeichnen.</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>Durch jeden Bildschirm gehen, den höchsten Speicherbedarf ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>Die Bücher in DIR statt im Dokumente-Ordner aufbewahren.</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>Die Wörter in der Sprache CODE zeigen (de, el, es, fr, it, pt, ru, zh_CN; en für Englisch) statt in der des Systems.</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>Ein Buch zum Lesen.</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>--screenshot SCREEN braucht eine OUT.png (oder einen Ordner für &quot;all&quot;).</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>--screenshot braucht einen SCREEN.</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>--scale braucht eine Zahl über 0.</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>Ein Buch nach dem anderen.</translation>
    </message>
</context>
</TS>
