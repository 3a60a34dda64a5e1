<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>mais de %1 páginas</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>mais de %1 figuras numa página</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>um texto de página com mais de %1 letras</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>um campo de capa com mais de %1 letras</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>A página %1 tem %2.</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>Ele tem %1.</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>Falta uma parte deste livro.</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>Não foi possível abrir este livro.</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>O livro é grande demais para ser aberto de novo.</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Não foi possível salvar seu livro.</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>Este arquivo não é um livro.</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>Não foi possível ler este livro.</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>A capa não tem uma cor de livro.</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>A página %1 tem algo que os livros não têm: %2</translation>
    </message>
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>Não está escrito como um livro, na linha %1.</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>Tem mais do que um livro pode ter, na linha %1.</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>Este livro está vazio!</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>Hora de escrever uma história!</translation>
    </message>
</context>
<context>
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>passa dos limites de um livro: %1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>a cor “%1” não é uma de %2</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>a página %1 tem “%2”, que não é uma figura do catálogo</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>o leitor não consegue mostrá-lo</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capa</translation>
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
        <translation>Avião</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Praia</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Ursinho</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Bicicleta</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Menino</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Prédio</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Carro</translation>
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
        <translation>Computador</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Cachorro</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragão</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Peixe</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Menina</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montanha</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Policial</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>Estrela</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Foguete</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Papai Noel</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Skate</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Céu</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>Super-heroína</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>Super-herói</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Espada</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árvore</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Unicórnio</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>Videogame</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Tecnologia</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>Brinquedos</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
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
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arco-íris</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>Título do livro</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>Meu livro</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Meu nome</translation>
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
        <translation>Sobre este livro</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>Este livro</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>O livro</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2, feito com o Fablewick.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>Este arquivo não existe.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>Aqui há um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Você não pode ler este arquivo.</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>Este caminho anda em círculo.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>O nome é longo demais.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>O computador está ocupado demais: feche outro aplicativo e tente de novo.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Não foi possível ler o disco.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Isto não é um arquivo.</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>O arquivo é grande demais: %1 bytes, mais de %2.</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>O arquivo é grande demais: mais de %1 bytes.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>Isto não é um arquivo: escolha outro nome.</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>Este atalho é de outra pessoa: escolha outro nome.</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>Este nome anda em círculo: escolha outro nome.</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>Este atalho não leva a lugar nenhum: escolha outro nome.</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>Este atalho leva a uma pasta: escolha outro nome.</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>Este atalho não pode ser seguido aqui: escolha outro nome.</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>O arquivo mudou enquanto era salvo: tente de novo.</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>Este livro é somente leitura.</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>Este arquivo tem outros nomes (links físicos): escolha outro nome.</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>%1 é grande demais: %2 bytes, mais que os %3 que um arquivo pode ter aqui.</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>%1 é grande demais para este disco: %2 bytes. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>O disco está cheio: libere espaço ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>O livro é grande demais para este disco: escolha outra pasta.</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>Não é possível gravar neste disco: escolha outra pasta.</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>Você não pode salvar nesta pasta: escolha outra pasta.</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>Esta pasta não existe: escolha outra pasta.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>Aqui há um arquivo, não uma pasta: escolha outra pasta.</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>Uma pasta tem este nome: escolha outro nome.</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>O nome é longo demais: escolha um mais curto.</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>Este caminho anda em círculo: escolha outra pasta.</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>O arquivo está em uso: feche-o em outro lugar ou escolha outro nome.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>O computador está ocupado demais: feche outro aplicativo e tente de novo.</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>Não foi possível gravar no disco: verifique-o ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1: tente de novo ou escolha outra pasta.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>Primeiro coloque uma figura nesta página</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>Esta página está cheia</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>Este livro está cheio</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>Maiúscula</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Nova linha</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Esconder</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>Maiúsculas travadas</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>MUDAR CAPA</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>Outro lugar…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>criar-ler-dividir</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>a equipe Fablewick</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>Escolha na barra o tipo de figuras que você quer</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>Toque na barra a figura que você quer no seu livro</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>Você pode mover as figuras na página arrastando-as

Ou mudá-las com mais, menos, girar e apagar, embaixo à direita da barra - Eles mudam a última figura que você tocou</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>Com os botões de cima você adiciona páginas ou volta às anteriores - Não se esqueça de salvar quando terminar!</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>O Fablewick foi feito pela equipe Fablewick. Para saber mais, leia o arquivo README que vem com o aplicativo.</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>Figuras: Twemoji, CC-BY 4.0. Fontes: Comic Neue, Klee One, Andika, Noto Sans e Noto Color Emoji, SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>Qual é o título do seu livro?</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>Escolha sua cor favorita:</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda das opções.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda com as opções do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra a versão.</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>Salve seu livro</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>Abra um livro</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>O arquivo é grande demais para ser um livro.</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>Salve seu livro</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>O nome dele:</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>Salvo!</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>Um livro sem título</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, de %2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>Escolha um livro</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>Ainda não há livros aqui.</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>Faça um com “Criar” ou procure em outro lugar.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>SEU TEXTO AQUI</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>História</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>grande demais: %1 bytes, mais que o limite de %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>não é um livro: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>as páginas de 1 gravação</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>as páginas de %1 gravações</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>antes: %1, %2 bytes, %3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>só as páginas mais novas</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>nenhuma página</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>depois: %1, %2 bytes, %3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>não é possível começar o PDF</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>não há espaço para outra página</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>O PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>não é possível fazer a imagem</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>A imagem %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>--scale é para --png; um PDF é desenhado em vetores</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>--scale aceita um número maior que 0 e no máximo 8</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>--screen é para um PDF ou PNGs; um EPUB e uma página web têm só o livro</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>Este é o próprio livro: escolha outro nome.</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1: uma exportação termina em .pdf, .epub, .html ou .htm, ou é uma pasta com --png</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>O EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>A página web</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>gravando tela</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>info aceita um arquivo de livro e --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>export aceita um arquivo de livro e onde gravá-lo</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>--mode é para info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>compact aceita um arquivo de livro e, se for para outro lugar, onde gravá-lo</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>compact não aceita opções</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>comando desconhecido</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>uso: fablewick-book export ARQUIVO OUT.epub|OUT.html [--lang CODE]
     fablewick-book export ARQUIVO OUT.pdf [--screen]
     fablewick-book export ARQUIVO PASTA --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>--lang é para um EPUB ou uma página web; um PDF e PNGs não têm texto próprio</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>um idioma é uma etiqueta como en, fr ou pt-BR</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>o PDF não pode ser feito</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>não é possível iniciar %1: %2</translation>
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

info    lê FILE como o aplicativo lê um livro, para editar (cover, o
        padrão) ou para o leitor (read), e imprime um objeto JSON: os
        campos da capa, se o livro abriria, cada página com seus itens e
        onde a leitura parou, se parou (num item que não conhece ou além de
        um dos limites de um livro).
export  grava o livro de FILE como o leitor o mostra, primeiro a capa e
        por último “The End”: OUT.epub, um EPUB 3 de layout fixo para
        leitores digitais (texto como texto, figuras em SVG, fontes
        embutidas, uma última página de créditos); OUT.html, uma página
        web com tudo, as páginas uma após a outra, uma por folha na
        impressão; OUT.pdf, uma página por tela em vetores; ou com --png,
        DIR/cover.png, DIR/page-001.png, ..., DIR/the-end.png, N vezes
        1024x600. O PDF e os PNG imprimem o livro sem os botões do leitor;
        --screen os mantém, como na tela.
        O EPUB e a página dizem que o livro está no idioma CODE (en,
        fr, pt-BR), ou sem --lang no do sistema (LANGUAGE, LC_ALL,
        LC_MESSAGES, LANG; en onde dizem C).
compact grava FILE de novo só com suas páginas mais novas (cada gravação
        no aplicativo acrescenta o livro inteiro outra vez), em OUT ou
        sobre FILE, com segurança: uma gravação que falha deixa o arquivo
        como estava. Imprime os dois tamanhos.

Um arquivo que não é um livro imprime “não é um livro: MOTIVO” e sai com
2; uma opção desconhecida imprime este texto e sai com 2; outros usos
errados e uma gravação que falha saem com 1. Tudo é gravado inteiro ou
nada.
</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>Crie livros ilustrados, salve-os e leia-os de novo.
Com BOOK.xml, abre esse livro para leitura.</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>Iniciar numa janela em vez de em tela cheia.</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>Desenhar SCREEN em OUT.png sem janela e sair; &quot;all&quot; desenha todas as telas na pasta OUT.</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>Com --screenshot: desenhar em N vezes 1024x600.</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>Percorrer todas as telas, mostrar a memória máxima usada e sair.</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>Guardar os livros em DIR em vez de na pasta de documentos.</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>Mostrar as palavras no idioma CODE (de, el, es, fr, it, pt, ru, zh_CN; en para inglês) em vez do idioma do sistema.</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>Um livro para ler.</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>--screenshot SCREEN precisa de um OUT.png (ou de uma pasta para &quot;all&quot;).</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>--screenshot precisa de uma SCREEN.</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>--scale precisa de um número maior que 0.</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>Um livro de cada vez.</translation>
    </message>
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>O teclado do próprio app na tela: &quot;on&quot;, &quot;off&quot; ou &quot;auto&quot; (o padrão): onde a plataforma não mostra nenhum e nenhuma tecla foi digitada em um teclado de verdade.</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>--keyboard aceita on, off ou auto.</translation>
    </message>
</context>
</TS>
