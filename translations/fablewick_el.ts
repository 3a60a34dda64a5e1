<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>περισσότερες από %1 σελίδες</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>περισσότερες από %1 εικόνες σε μία σελίδα</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>κείμενο σελίδας με περισσότερους από %1 χαρακτήρες</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>πεδίο εξωφύλλου με περισσότερους από %1 χαρακτήρες</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>Η σελίδα %1 έχει %2.</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>Έχει %1.</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>Λείπει ένα κομμάτι του βιβλίου.</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>Αυτό το βιβλίο δεν άνοιξε.</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>Το βιβλίο είναι πολύ μεγάλο για να ξανανοίξει.</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Το βιβλίο σου δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>Αυτό το αρχείο δεν είναι βιβλίο.</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>Αυτό το βιβλίο δεν διαβάστηκε.</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>Το εξώφυλλό του δεν έχει χρώμα βιβλίου.</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>Η σελίδα %1 έχει κάτι που δεν έχουν τα βιβλία: %2</translation>
    </message>
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>Δεν είναι γραμμένο όπως ένα βιβλίο, στη γραμμή %1.</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>Έχει περισσότερα απ’ όσα επιτρέπονται σε βιβλίο, στη γραμμή %1.</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>Αυτό το βιβλίο είναι άδειο!</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>Ήρθε η ώρα να γράψεις μια ιστορία!</translation>
    </message>
</context>
<context>
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>ξεπερνά τα όρια ενός βιβλίου: %1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>το χρώμα «%1» δεν είναι ένα από τα %2</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>η σελίδα %1 έχει «%2», που δεν είναι εικόνα του καταλόγου</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>ο αναγνώστης δεν μπορεί να το δείξει</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Εξώφυλλο</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Σελίδα %1</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Airplane</source>
        <translation>Αεροπλάνο</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Παραλία</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Αρκουδάκι</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Ποδήλατο</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Αγόρι</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Κτίριο</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Αυτοκίνητο</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Γάτα</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Κύκλος</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Καμπύλη</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Σκύλος</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Δράκος</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Ψάρι</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Κορίτσι</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Λέιζερ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Λιοντάρι</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Βουνό</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Αστυνομικός</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>Αστέρι</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Πύραυλος</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Άγιος Βασίλης</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Σκέιτ</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ουρανός</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Μπάλα</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Τετράγωνο</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Ήλιος</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>Σούπερ ηρωίδα</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>Σούπερ ήρωας</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Σπαθί</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Δέντρο</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Τρίγωνο</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Μονόκερος</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>Βιντεοπαιχνίδι</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Τεχνολογία</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Ζώα</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Άνθρωποι</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>Παιχνίδια</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Τοπίο</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Ροζ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Ουράνιο τόξο</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>Τίτλος βιβλίου</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σου</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>Το βιβλίο μου</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Το όνομά μου</translation>
    </message>
</context>
<context>
    <name>CoverLayout</name>
    <message>
        <source>By:  %1</source>
        <translation>Από:  %1</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>About this book</source>
        <translation>Σχετικά με αυτό το βιβλίο</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>Αυτό το βιβλίο</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> από %1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>Το βιβλίο</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2, φτιαγμένο με το Fablewick.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Συντελεστές</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Γραμματοσειρές</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>Αυτό το αρχείο δεν υπάρχει.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>Εδώ υπάρχει αρχείο, όχι φάκελος.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Δεν επιτρέπεται να διαβάσεις αυτό το αρχείο.</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>Αυτή η διαδρομή κάνει κύκλο.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Το όνομα είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Ο υπολογιστής είναι πολύ απασχολημένος: κλείσε μια άλλη εφαρμογή και ξαναδοκίμασε.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Ο δίσκος δεν διαβάστηκε.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Αυτό δεν είναι αρχείο.</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο: %1 byte, περισσότερα από %2.</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο: περισσότερα από %1 byte.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>Αυτό δεν είναι αρχείο: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>Αυτός ο σύνδεσμος ανήκει σε άλλον: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>Αυτό το όνομα κάνει κύκλο: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>Αυτός ο σύνδεσμος δεν οδηγεί πουθενά: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>Αυτός ο σύνδεσμος οδηγεί σε φάκελο: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>Αυτός ο σύνδεσμος δεν ακολουθείται εδώ: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>Το αρχείο άλλαξε την ώρα που αποθηκευόταν: ξαναδοκίμασε.</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>Αυτό το βιβλίο είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>Αυτό το αρχείο έχει κι άλλα ονόματα (σκληροί σύνδεσμοι): διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>Το %1 είναι πολύ μεγάλο: %2 byte, περισσότερα από τα %3 που χωράει εδώ ένα αρχείο.</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>Το %1 είναι πολύ μεγάλο για αυτόν τον δίσκο: %2 byte. Διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>Ο δίσκος γέμισε: ελευθέρωσε χώρο ή διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>Το βιβλίο είναι πολύ μεγάλο για αυτόν τον δίσκο: διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>Σε αυτόν τον δίσκο δεν γράφεται τίποτα: διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>Δεν επιτρέπεται να αποθηκεύσεις σε αυτόν τον φάκελο: διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>Αυτός ο φάκελος δεν υπάρχει: διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>Εδώ υπάρχει αρχείο, όχι φάκελος: διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>Ένας φάκελος έχει ήδη αυτό το όνομα: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>Το όνομα είναι πολύ μεγάλο: διάλεξε πιο μικρό.</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>Αυτή η διαδρομή κάνει κύκλο: διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>Το αρχείο χρησιμοποιείται: κλείσ’ το αλλού ή διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Ο υπολογιστής είναι πολύ απασχολημένος: κλείσε μια άλλη εφαρμογή και ξαναδοκίμασε.</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>Ο δίσκος δεν γράφτηκε: έλεγξέ τον ή διάλεξε άλλο φάκελο.</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1: ξαναδοκίμασε ή διάλεξε άλλο φάκελο.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>Βάλε πρώτα μια εικόνα σε αυτή τη σελίδα</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>Αυτή η σελίδα γέμισε</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>Αυτό το βιβλίο γέμισε</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>Κεφαλαία</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Σβήσιμο</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Αριθμοί</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Γράμματα</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Τόνοι</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Αλφάβητο</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Κρύψιμο</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>Κεφαλαία ενεργά</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Διάβασμα</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Οδηγίες</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ΑΝΟΙΞΕ</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>ΑΛΛΑΞΕ ΕΞΩΦΥΛΛΟ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Σελίδα</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>Μία σελίδα πίσω</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>Στην επόμενη σελίδα</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>Άλλο μέρος…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>φτιάξε-διάβασε-μοιράσου</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>η ομάδα του Fablewick</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>Διάλεξε στη γραμμή τι είδους εικόνες θέλεις</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>Πάτα στη γραμμή την εικόνα που θέλεις στο βιβλίο σου</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>Μπορείς να μετακινείς τις εικόνες στη σελίδα σου σέρνοντάς τες

Ή να τις αλλάζεις με το συν, το πλην, την περιστροφή και τη διαγραφή κάτω δεξιά στη γραμμή - Αλλάζουν την εικόνα που πάτησες τελευταία</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>Με τα κουμπιά επάνω προσθέτεις σελίδες ή γυρνάς πίσω σε προηγούμενες - Μην ξεχάσεις να αποθηκεύσεις όταν τελειώσεις!</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>Το Fablewick το έφτιαξε η ομάδα του Fablewick. Για περισσότερα, διάβασε το αρχείο README που έρχεται με την εφαρμογή.</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>Εικόνες: Twemoji, CC-BY 4.0. Γραμματοσειρές: Comic Neue, Klee One, Andika, Noto Sans και Noto Color Emoji, SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>Πώς λέγεται το βιβλίο σου;</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Πώς σε λένε;</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>Διάλεξε το αγαπημένο σου χρώμα:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Εμφανίζει βοήθεια για τις επιλογές.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Εμφανίζει βοήθεια μαζί με τις επιλογές του Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Εμφανίζει την έκδοση.</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>Αποθήκευσε το βιβλίο σου</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>Άνοιξε ένα βιβλίο</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για να είναι βιβλίο.</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>Μεγαλύτερο</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Μικρότερο</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>Αποθήκευσε το βιβλίο σου</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>Το όνομά του:</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>Αποθηκεύτηκε!</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>Ένα βιβλίο χωρίς τίτλο</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, από %2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>Διάλεξε ένα βιβλίο</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>Δεν υπάρχουν ακόμα βιβλία εδώ.</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>Φτιάξε ένα με το «Νέο» ή ψάξε σε άλλο μέρος.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>ΤΟ ΚΕΙΜΕΝΟ ΣΟΥ ΕΔΩ</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Ιστορία</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>πολύ μεγάλο: %1 byte, πάνω από το όριο των %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>δεν διαβάζεται το %1: %2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>δεν είναι βιβλίο: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>δεν γράφεται το %1: %2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>οι σελίδες 1 αποθήκευσης</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>οι σελίδες %1 αποθηκεύσεων</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>πριν: %1, %2 byte, %3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>μόνο οι πιο νέες σελίδες</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>καμία σελίδα</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>μετά: %1, %2 byte, %3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>το PDF δεν ξεκινά</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>δεν χωράει άλλη σελίδα</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>Το PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>η εικόνα δεν φτιάχνεται</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>Η εικόνα %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>ο φάκελος δεν δημιουργείται</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>το --scale είναι για το --png· ένα PDF σχεδιάζεται με διανύσματα</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>το --scale θέλει αριθμό πάνω από 0 και έως 8</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>το --screen είναι για PDF ή PNG· ένα EPUB και μια ιστοσελίδα έχουν μόνο το βιβλίο</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>Αυτό είναι το ίδιο το βιβλίο: διάλεξε άλλο όνομα.</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1: μια εξαγωγή τελειώνει σε .pdf, .epub, .html ή .htm, ή είναι φάκελος με το --png</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>Το EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>Η ιστοσελίδα</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>γράφεται η οθόνη</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>το info παίρνει ένα αρχείο βιβλίου και --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>το export παίρνει ένα αρχείο βιβλίου και πού να γραφτεί</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>το --mode είναι για το info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>το compact παίρνει ένα αρχείο βιβλίου και, αν πάει αλλού, πού να γραφτεί</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>το compact δεν παίρνει επιλογές</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>άγνωστη εντολή</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>χρήση: fablewick-book export ΑΡΧΕΙΟ OUT.epub|OUT.html [--lang CODE]
       fablewick-book export ΑΡΧΕΙΟ OUT.pdf [--screen]
       fablewick-book export ΑΡΧΕΙΟ ΦΑΚΕΛΟΣ --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>το --lang είναι για EPUB ή ιστοσελίδα· ένα PDF και τα PNG δεν έχουν δικό τους κείμενο</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>μια γλώσσα είναι μια ετικέτα όπως en, fr ή pt-BR</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>το PDF δεν μπορεί να φτιαχτεί</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>δεν μπορεί να ξεκινήσει το %1: %2</translation>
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
        <translation>χρήση: fablewick-book info FILE [--mode cover|read]
       fablewick-book export FILE OUT.epub [--lang CODE]
       fablewick-book export FILE OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
       fablewick-book compact FILE [OUT]
       fablewick-book --help | --version

info    διαβάζει το FILE όπως η εφαρμογή διαβάζει ένα βιβλίο, για
        επεξεργασία (cover, η προεπιλογή) ή για τον αναγνώστη (read), και
        τυπώνει ένα αντικείμενο JSON: τα πεδία του εξωφύλλου, αν το βιβλίο
        θα άνοιγε, κάθε σελίδα με τα στοιχεία της, και πού σταμάτησε η
        ανάγνωση, αν σταμάτησε (σε άγνωστο στοιχείο ή πέρα από ένα όριο).
export  γράφει το βιβλίο του FILE όπως το δείχνει ο αναγνώστης, πρώτα το
        εξώφυλλο και στο τέλος το «The End»: OUT.epub, ένα EPUB 3 σταθερής
        διάταξης για e-readers (κείμενο ως κείμενο, εικόνες ως SVG,
        ενσωματωμένες γραμματοσειρές, μια τελευταία σελίδα συντελεστών)·
        OUT.html, μία ιστοσελίδα που τα έχει όλα, τις σελίδες τη μία μετά
        την άλλη, μία σελίδα ανά φύλλο στην εκτύπωση· OUT.pdf, μία σελίδα
        ανά οθόνη σε διανύσματα· ή με το --png, DIR/cover.png,
        DIR/page-001.png, ..., DIR/the-end.png, N φορές το 1024x600. Το PDF
        και τα PNG τυπώνουν το βιβλίο χωρίς τα κουμπιά του αναγνώστη· το
        --screen τα κρατά, όπως τα δείχνει η οθόνη.
        Το EPUB και η σελίδα λένε ότι το βιβλίο είναι στη γλώσσα CODE
        (en, fr, pt-BR), ή χωρίς --lang στη γλώσσα του συστήματος
        (LANGUAGE, LC_ALL, LC_MESSAGES, LANG· en όπου λένε C).
compact ξαναγράφει το FILE μόνο με τις πιο νέες σελίδες του (κάθε
        αποθήκευση στην εφαρμογή προσθέτει ξανά όλο το βιβλίο), στο OUT ή
        πάνω στο FILE, με ασφάλεια: μια αποτυχημένη εγγραφή αφήνει το
        αρχείο όπως ήταν. Τυπώνει και τα δύο μεγέθη.

Ένα αρχείο που δεν είναι βιβλίο τυπώνει «δεν είναι βιβλίο: ΑΙΤΙΑ» και
τελειώνει με 2· μια άγνωστη επιλογή τυπώνει αυτό το κείμενο και τελειώνει
με 2· άλλη λάθος χρήση και μια αποτυχημένη εγγραφή τελειώνουν με 1. Όλα
γράφονται ολόκληρα ή καθόλου.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>Φτιάξε εικονογραφημένα βιβλία, αποθήκευσέ τα και διάβασέ τα ξανά.
Με το BOOK.xml ανοίγει εκείνο το βιβλίο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>Έναρξη σε παράθυρο αντί για πλήρη οθόνη.</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>Σχεδίαση της SCREEN στο OUT.png χωρίς παράθυρο και έξοδος· το &quot;all&quot; σχεδιάζει κάθε οθόνη στον φάκελο OUT.</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>Με το --screenshot: σχεδίαση σε N φορές το 1024x600.</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>Περιήγηση σε κάθε οθόνη, εκτύπωση της μέγιστης μνήμης και έξοδος.</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>Φύλαξη των βιβλίων στο DIR αντί για τον φάκελο εγγράφων.</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>Εμφάνιση των λέξεων στη γλώσσα CODE (de, el, es, fr, it, pt, ru, zh_CN· en για Αγγλικά) αντί για του συστήματος.</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>Ένα βιβλίο για ανάγνωση.</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>Το --screenshot SCREEN θέλει ένα OUT.png (ή φάκελο για το &quot;all&quot;).</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>Το --screenshot θέλει μια SCREEN.</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>Το --scale θέλει αριθμό πάνω από 0.</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>Ένα βιβλίο τη φορά.</translation>
    </message>
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>Το δικό της πληκτρολόγιο της εφαρμογής στην οθόνη: &quot;on&quot;, &quot;off&quot; ή &quot;auto&quot; (η προεπιλογή): όπου η πλατφόρμα δεν δείχνει κανένα και δεν έχει πατηθεί πλήκτρο σε πραγματικό πληκτρολόγιο.</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>το --keyboard παίρνει on, off ή auto.</translation>
    </message>
</context>
</TS>
