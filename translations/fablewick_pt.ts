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
</context>
</TS>
