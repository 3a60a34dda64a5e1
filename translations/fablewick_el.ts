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
</context>
</TS>
