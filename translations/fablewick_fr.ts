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
</context>
</TS>
