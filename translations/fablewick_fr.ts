<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>plus de %1 pages</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>plus de %1 images sur une page</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>un texte de page de plus de %1 caractères</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>un champ de couverture de plus de %1 caractères</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>La page %1 a %2.</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>Il a %1.</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>Il manque une partie de ce livre.</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>Ce livre n’a pas pu s’ouvrir.</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>Le livre est trop gros pour être rouvert.</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Ton livre n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>Ce fichier n’est pas un livre.</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>Ce livre n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>Sa couverture n’a pas une couleur de livre.</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>La page %1 contient quelque chose que les livres n’ont pas : %2</translation>
    </message>
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>Il n’est pas écrit comme un livre, à la ligne %1.</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>Il contient plus qu’un livre ne peut, à la ligne %1.</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>Ce livre est vide !</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>C’est le moment d’écrire une histoire !</translation>
    </message>
</context>
<context>
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>il dépasse les limites d’un livre : %1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>la couleur « %1 » n’est pas l’une de %2</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>la page %1 contient « %2 », qui n’est pas une image du catalogue</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>le lecteur ne peut pas l’afficher</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Airplane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Nounours</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Vélo</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Garçon</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Immeuble</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Chien</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Poisson</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Fille</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Policier</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Père Noël</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Skate</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Ballon</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>Super-héroïne</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>Super-héros</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Épée</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Licorne</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>Jeu vidéo</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Gens</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>Jouets</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>Titre du livre</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>Mon livre</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mon nom</translation>
    </message>
</context>
<context>
    <name>CoverLayout</name>
    <message>
        <source>By:  %1</source>
        <translation>Par :  %1</translation>
    </message>
</context>
<context>
    <name>Credits</name>
    <message>
        <source>About this book</source>
        <translation>À propos de ce livre</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>Ce livre</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>Le livre</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2, fait avec Fablewick.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>Ici, c’est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Tu n’as pas le droit de lire ce fichier.</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>Ce chemin tourne en rond.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>L’ordinateur est trop occupé : ferme une autre application et réessaie.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Le disque n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>Le fichier est trop gros : %1 octets, plus de %2.</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>Le fichier est trop gros : plus de %1 octets.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>Ce n’est pas un fichier : choisis un autre nom.</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>Ce lien appartient à quelqu’un d’autre : choisis un autre nom.</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>Ce nom tourne en rond : choisis un autre nom.</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>Ce lien ne mène nulle part : choisis un autre nom.</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>Ce lien mène à un dossier : choisis un autre nom.</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>Ce lien ne peut pas être suivi ici : choisis un autre nom.</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>Le fichier a changé pendant l’enregistrement : réessaie.</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>Ce livre est en lecture seule.</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>Ce fichier a d’autres noms (liens physiques) : choisis un autre nom.</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>%1 est trop gros : %2 octets, plus que les %3 qu’un fichier peut contenir ici.</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>%1 est trop gros pour ce disque : %2 octets. Choisis un autre dossier.</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>Le disque est plein : libère de la place ou choisis un autre dossier.</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>Le livre est trop gros pour ce disque : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>On ne peut pas écrire sur ce disque : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>Tu n’as pas le droit d’enregistrer dans ce dossier : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>Ce dossier n’existe pas : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>Ici, c’est un fichier, pas un dossier : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>Un dossier porte ce nom : choisis un autre nom.</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>Le nom est trop long : choisis un nom plus court.</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>Ce chemin tourne en rond : choisis un autre dossier.</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>Le fichier est utilisé : ferme-le ailleurs ou choisis un autre nom.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>L’ordinateur est trop occupé : ferme une autre application et réessaie.</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>Le disque n’a pas pu être écrit : vérifie-le ou choisis un autre dossier.</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1 : réessaie ou choisis un autre dossier.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>Mets d’abord une image sur cette page</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>Cette page est pleine</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>Ce livre est plein</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>Majuscule</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Accents</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabet</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>Majuscules bloquées</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVRIR</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>CHANGER LA COUVERTURE</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>Ailleurs…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>créer-lire-partager</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>l’équipe Fablewick</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>Choisis dans la barre le genre d’images que tu veux</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>Touche dans la barre l’image que tu veux dans ton livre</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>Tu peux déplacer les images sur ta page en les faisant glisser

Ou les changer avec plus, moins, tourner et effacer, en bas à droite de la barre - Ils agissent sur la dernière image touchée</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>Avec les boutons du haut, tu ajoutes des pages ou tu reviens aux pages d’avant - N’oublie pas d’enregistrer quand tu as fini !</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>Fablewick a été fait par l’équipe Fablewick. Pour en savoir plus, lis le fichier README fourni avec l’application.</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>Images : Twemoji, CC-BY 4.0. Polices : Comic Neue, Klee One, Andika, Noto Sans et Noto Color Emoji, SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>Quel est le titre de ton livre ?</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Comment t’appelles-tu ?</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>Choisis ta couleur préférée :</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide avec les options de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>Enregistre ton livre</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>Ouvre un livre</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>Le fichier est trop gros pour être un livre.</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>Enregistre ton livre</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>Son nom :</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>Enregistré !</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>Un livre sans titre</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>Choisis un livre</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>Pas encore de livres ici.</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>Fais-en un avec « Créer » ou cherche ailleurs.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>TON TEXTE ICI</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Histoire</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>trop gros : %1 octets, plus que la limite de %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>pas un livre : %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>les pages d’1 enregistrement</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>les pages de %1 enregistrements</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>avant : %1, %2 octets, %3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>les pages les plus récentes seules</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>aucune page</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>après :  %1, %2 octets, %3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>impossible de commencer le PDF</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>pas de place pour une autre page</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>Le PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>impossible de faire l’image</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>L’image %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>--scale est pour --png ; un PDF est dessiné en vecteurs</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>--scale prend un nombre supérieur à 0 et au plus 8</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>--screen est pour un PDF ou des PNG ; un EPUB et une page web ne contiennent que le livre</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>C’est le livre lui-même : choisis un autre nom.</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1 : un export se termine par .pdf, .epub, .html ou .htm, ou est un dossier avec --png</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>L’EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>La page web</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>écriture de l’écran</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>info prend un fichier de livre et --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>export prend un fichier de livre et où l’écrire</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>--mode est pour info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>compact prend un fichier de livre et, s’il doit aller ailleurs, où l’écrire</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>compact ne prend pas d’options</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>commande inconnue</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>usage : fablewick-book export FICHIER OUT.epub|OUT.html [--lang CODE]
        fablewick-book export FICHIER OUT.pdf [--screen]
        fablewick-book export FICHIER DOSSIER --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>--lang est pour un EPUB ou une page web ; un PDF et des PNG n’ont pas de texte à eux</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>une langue est une étiquette comme en, fr ou pt-BR</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>le PDF ne peut pas être fait</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1 : %2</translation>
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
        <translation>usage : fablewick-book info FILE [--mode cover|read]
        fablewick-book export FILE OUT.epub [--lang CODE]
        fablewick-book export FILE OUT.html [--lang CODE]
        fablewick-book export FILE OUT.pdf [--screen]
        fablewick-book export FILE DIR --png [--scale N] [--screen]
        fablewick-book compact FILE [OUT]
        fablewick-book --help | --version

info    lit FILE comme l’application lit un livre, pour le modifier (cover,
        par défaut) ou pour le lecteur (read), et affiche un objet JSON :
        les champs de la couverture, si le livre s’ouvrirait, chaque page
        avec ses éléments, et où la lecture s’est arrêtée le cas échéant
        (à un élément inconnu, ou au-delà d’une limite d’un livre).
export  écrit le livre de FILE comme le lecteur le montre, la couverture
        d’abord et « The End » à la fin : OUT.epub, un EPUB 3 à mise en
        page fixe pour liseuses (texte en texte, images en SVG, polices
        incorporées, une dernière page de crédits) ; OUT.html, une page
        web qui contient tout, les pages l’une après l’autre, une page par
        feuille à l’impression ; OUT.pdf, une page par écran en vecteurs ;
        ou avec --png, DIR/cover.png, DIR/page-001.png, ...,
        DIR/the-end.png, N fois 1024x600. Le PDF et les PNG impriment le
        livre sans les boutons du lecteur ; --screen les garde, comme à
        l’écran.
        L’EPUB et la page disent que le livre est dans la langue CODE
        (en, fr, pt-BR), ou sans --lang dans celle du système
        (LANGUAGE, LC_ALL, LC_MESSAGES, LANG ; en là où elles disent
        C).
compact réécrit FILE avec seulement ses pages les plus récentes (chaque
        enregistrement dans l’application ajoute tout le livre encore une
        fois), dans OUT ou par-dessus FILE, sans risque : une écriture
        ratée laisse le fichier tel qu’il était. Affiche les deux tailles.

Un fichier qui n’est pas un livre affiche « pas un livre : RAISON » et
sort avec 2 ; une option inconnue affiche ce texte et sort avec 2 ; les
autres erreurs d’usage et une écriture ratée sortent avec 1. Tout est
écrit en entier ou pas du tout.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>Crée des livres d’images, enregistre-les et relis-les.
Avec BOOK.xml, ouvre ce livre pour le lire.</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>Démarrer dans une fenêtre plutôt qu’en plein écran.</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>Dessiner SCREEN dans OUT.png sans fenêtre et quitter ; &quot;all&quot; dessine chaque écran dans le dossier OUT.</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>Avec --screenshot : dessiner à N fois 1024x600.</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>Parcourir chaque écran, afficher la mémoire maximale utilisée et quitter.</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>Garder les livres dans DIR plutôt que dans le dossier des documents.</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>Afficher les mots dans la langue CODE (de, el, es, fr, it, pt, ru, zh_CN ; en pour l’anglais) plutôt que celle du système.</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>Un livre à lire.</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>--screenshot SCREEN demande un OUT.png (ou un dossier pour &quot;all&quot;).</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>--screenshot demande un SCREEN.</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>--scale demande un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>Un livre à la fois.</translation>
    </message>
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>Le clavier de l’appli à l’écran : &quot;on&quot;, &quot;off&quot; ou &quot;auto&quot; (par défaut) : là où la plateforme n’en montre aucun et où aucune touche n’a été tapée sur un vrai clavier.</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>--keyboard prend on, off ou auto.</translation>
    </message>
</context>
</TS>
