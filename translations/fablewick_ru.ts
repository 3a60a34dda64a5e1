<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>больше %1 страниц</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>больше %1 картинок на странице</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>текст страницы длиннее %1 знаков</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>поле обложки длиннее %1 знаков</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>На странице %1: %2.</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>В ней %1.</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>Часть этой книги потерялась.</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>Эту книгу не удалось открыть.</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>Книга слишком большая, её не открыть снова.</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>Не удалось сохранить твою книгу.</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>Этот файл — не книга.</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>Эту книгу не удалось прочитать.</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>У обложки нет цвета, какой бывает у книг.</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>На странице %1 есть то, чего не бывает в книгах: %2</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>Эта книга пустая!</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>Пора написать историю!</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Airplane</source>
        <translation>Самолёт</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Пляж</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Мишка</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>Велосипед</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>Мальчик</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Машина</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Кошка</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Собака</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Дракон</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Рыбка</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>Девочка</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Гора</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Полицейский</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>Звезда</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Ракета</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>Дед Мороз</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>Скейт</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Небо</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>Мяч</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Солнце</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>Супергероиня</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>Супергерой</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>Меч</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Дерево</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>Единорог</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>Видеоигра</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Техника</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Животные</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>Игрушки</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>Природа</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Розовый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Радуга</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>Название книги</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Твоё имя</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>Моя книга</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Моё имя</translation>
    </message>
</context>
<context>
    <name>CoverLayout</name>
    <message>
        <source>By:  %1</source>
        <translation>Автор:  %1</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читать</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТЬ</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>ИЗМЕНИТЬ ОБЛОЖКУ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>В другом месте…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>создай-читай-делись</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>команда Fablewick</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>Выбери на панели, какие картинки тебе нужны</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>Нажми на панели на картинку, которую хочешь в книгу</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>Картинки на странице можно перетаскивать пальцем

А ещё их можно менять кнопками плюс, минус, поворот и удалить внизу справа на панели - Они меняют картинку, которую ты выбрал последней</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>Кнопками сверху можно добавлять страницы или возвращаться к прежним - Не забудь сохранить, когда закончишь!</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>Fablewick сделала команда Fablewick. Подробнее — в файле README, который идёт вместе с программой.</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>Картинки: Twemoji, CC-BY 4.0. Шрифты: Comic Neue, Klee One, Andika, Noto Sans и Noto Color Emoji, SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>Как называется твоя книга?</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Как тебя зовут?</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>Выбери любимый цвет:</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>Сохрани свою книгу</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>Её название:</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>Сохранено!</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>Книга без названия</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1, автор: %2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>Выбери книгу</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>Здесь пока нет книг.</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>Сделай книгу кнопкой «Создать» или поищи в другом месте.</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>ТВОЙ ТЕКСТ ЗДЕСЬ</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>Создавай книжки с картинками, сохраняй их и читай снова.
С BOOK.xml открывает эту книгу для чтения.</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>Запуск в окне, а не во весь экран.</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>Нарисовать SCREEN в OUT.png без окна и выйти; &quot;all&quot; рисует все экраны в папку OUT.</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>С --screenshot: рисовать в N раз больше 1024x600.</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>Пройти по всем экранам, вывести пик использованной памяти и выйти.</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>Хранить книги в DIR, а не в папке документов.</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>Показывать слова на языке CODE (de, el, es, fr, it, pt, ru, zh_CN; en — английский), а не на языке системы.</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>Книга для чтения.</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>--screenshot SCREEN нужен один OUT.png (или папка для &quot;all&quot;).</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>--screenshot нужен SCREEN.</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>--scale нужно число больше 0.</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>По одной книге за раз.</translation>
    </message>
</context>
</TS>
