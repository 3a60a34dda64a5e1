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
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>Es ist nicht so geschrieben wie ein Buch, in Zeile %1.</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>Es enthält mehr, als ein Buch darf, in Zeile %1.</translation>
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
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>es geht über die Grenzen eines Buches: %1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>die Farbe „%1“ ist keine von %2</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>Seite %1 enthält „%2“, das kein Bild des Katalogs ist</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>der Leser kann es nicht zeigen</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Umschlag</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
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
    <name>Credits</name>
    <message>
        <source>About this book</source>
        <translation>Über dieses Buch</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>Dieses Buch</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>Das Buch</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2, gemacht mit Fablewick.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>Diese Datei ist nicht da.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>Hier ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Du darfst diese Datei nicht lesen.</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>Dieser Weg führt im Kreis.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Der Computer ist zu beschäftigt: Schließe eine andere App und versuch es noch mal.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Die Platte ließ sich nicht lesen.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Das ist keine Datei.</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>Die Datei ist zu groß: %1 Bytes, mehr als %2.</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>Die Datei ist zu groß: mehr als %1 Bytes.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>Das ist keine Datei: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>Diese Verknüpfung gehört jemand anderem: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>Dieser Name führt im Kreis: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>Diese Verknüpfung führt nirgendwohin: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>Diese Verknüpfung führt zu einem Ordner: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>Dieser Verknüpfung kann hier nicht gefolgt werden: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>Die Datei hat sich beim Speichern geändert: Versuch es noch mal.</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>Dieses Buch kann nur gelesen werden.</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>Diese Datei hat noch andere Namen (harte Links): Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>%1 ist zu groß: %2 Bytes, mehr als die %3, die eine Datei hier haben darf.</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>%1 ist zu groß für diese Platte: %2 Bytes. Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>Die Platte ist voll: Mach etwas Platz oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>Das Buch ist zu groß für diese Platte: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>Auf diese Platte kann nicht geschrieben werden: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>Du darfst in diesem Ordner nicht speichern: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>Diesen Ordner gibt es nicht: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>Hier ist eine Datei, kein Ordner: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>Ein Ordner heißt schon so: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>Der Name ist zu lang: Wähle einen kürzeren.</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>Dieser Weg führt im Kreis: Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>Die Datei ist in Gebrauch: Schließe sie woanders oder wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Der Computer ist zu beschäftigt: Schließe eine andere App und versuch es noch mal.</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>Die Platte ließ sich nicht beschreiben: Prüfe sie oder wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1: Versuch es noch mal oder wähle einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>Leg zuerst ein Bild auf diese Seite</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>Diese Seite ist voll</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>Dieses Buch ist voll</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Akzente</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>Großbuchstaben an</translation>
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
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe samt den Optionen von Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Version.</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>Speichere dein Buch</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>Ein Buch öffnen</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>Die Datei ist zu groß für ein Buch.</translation>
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
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>zu groß: %1 Bytes, mehr als die Grenze von %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>kein Buch: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>die Seiten von 1 Speicherung</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>die Seiten von %1 Speicherungen</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>vorher: %1, %2 Bytes, %3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>nur die neuesten Seiten</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>keine Seiten</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>nachher: %1, %2 Bytes, %3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>das PDF lässt sich nicht beginnen</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>kein Platz für eine weitere Seite</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>Das PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>das Bild lässt sich nicht machen</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>Das Bild %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>--scale ist für --png; ein PDF wird als Vektoren gezeichnet</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>--scale nimmt eine Zahl über 0 und höchstens 8</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>--screen ist für ein PDF oder PNGs; ein EPUB und eine Webseite enthalten nur das Buch</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>Das ist das Buch selbst: Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1: ein Export endet auf .pdf, .epub, .html oder .htm, oder ist ein Ordner mit --png</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>Das EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>Die Webseite</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>schreibe Bildschirm</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>info nimmt eine Buchdatei und --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>export nimmt eine Buchdatei und wohin sie geschrieben wird</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>--mode ist für info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>compact nimmt eine Buchdatei und, soll sie woandershin, wohin sie geschrieben wird</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>compact nimmt keine Optionen</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>unbekannter Befehl</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>Aufruf: fablewick-book export DATEI OUT.epub|OUT.html [--lang CODE]
        fablewick-book export DATEI OUT.pdf [--screen]
        fablewick-book export DATEI ORDNER --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>--lang ist für ein EPUB oder eine Webseite; ein PDF und PNGs haben keinen eigenen Text</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>eine Sprache ist ein Kürzel wie en, fr oder pt-BR</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>das PDF kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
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
        <translation>Aufruf: fablewick-book info FILE [--mode cover|read]
        fablewick-book export FILE OUT.epub [--lang CODE]
        fablewick-book export FILE OUT.html [--lang CODE]
        fablewick-book export FILE OUT.pdf [--screen]
        fablewick-book export FILE DIR --png [--scale N] [--screen]
        fablewick-book compact FILE [OUT]
        fablewick-book --help | --version

info    liest FILE, wie die App ein Buch liest, zum Bearbeiten (cover,
        die Vorgabe) oder für den Leser (read), und gibt ein JSON-Objekt
        aus: die Felder des Umschlags, ob das Buch aufginge, jede Seite mit
        ihren Dingen und wo das Lesen anhielt, falls es anhielt (bei einem
        unbekannten Ding oder über einer Grenze eines Buches).
export  schreibt das Buch in FILE, wie der Leser es zeigt, zuerst den
        Umschlag und zuletzt „The End“: OUT.epub, ein EPUB 3 mit festem
        Layout für E-Reader (Text als Text, Bilder als SVG, Schriften
        eingebettet, zuletzt eine Seite mit den Mitwirkenden); OUT.html,
        eine Webseite, die alles enthält, die Seiten untereinander, beim
        Drucken eine Seite pro Blatt; OUT.pdf, eine Seite pro Bildschirm,
        als Vektoren gezeichnet; oder mit --png DIR/cover.png,
        DIR/page-001.png, ..., DIR/the-end.png, N-mal 1024x600. PDF und
        PNGs drucken das Buch ohne die Knöpfe des Lesers; --screen behält
        sie, wie der Bildschirm sie zeigt.
        EPUB und Webseite geben als Sprache des Buches CODE an (en,
        fr, pt-BR), ohne --lang die des Systems (LANGUAGE, LC_ALL,
        LC_MESSAGES, LANG; en, wo sie C sagen).
compact schreibt FILE neu mit nur seinen neuesten Seiten (jedes Speichern
        in der App fügt das ganze Buch noch einmal an), nach OUT oder über
        FILE, sicher: ein fehlgeschlagenes Schreiben lässt die Datei, wie
        sie war. Gibt beide Größen aus.

Eine Datei, die kein Buch ist, gibt „kein Buch: GRUND“ aus und endet mit
2; eine unbekannte Option gibt diesen Text aus und endet mit 2; anderer
Fehlgebrauch und ein fehlgeschlagenes Schreiben enden mit 1. Alles wird
ganz oder gar nicht geschrieben.
</translation>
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
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>Die eigene Bildschirmtastatur der App: &quot;on&quot;, &quot;off&quot; oder &quot;auto&quot; (die Vorgabe): wo die Plattform keine zeigt und noch keine Taste auf einer echten Tastatur getippt wurde.</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>--keyboard nimmt on, off oder auto.</translation>
    </message>
</context>
</TS>
