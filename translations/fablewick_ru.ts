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
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>Он записан не так, как книга, в строке %1.</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>В нём больше, чем может быть в книге, в строке %1.</translation>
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
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>выходит за пределы книги: %1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>цвет «%1» не из %2</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>на странице %1 есть «%2», а такой картинки нет в каталоге</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>читалка не может его показать</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Обложка</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Страница %1</translation>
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
    <name>Credits</name>
    <message>
        <source>About this book</source>
        <translation>Об этой книге</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>Эта книга</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation>, автор: %1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2, сделано в Fablewick.</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Авторы</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>Этого файла нет.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>Здесь файл, а не папка.</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>Этот файл нельзя читать.</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>Этот путь ходит по кругу.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Имя слишком длинное.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Компьютер слишком занят: закрой другую программу и попробуй снова.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Не удалось прочитать диск.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>Файл слишком большой: %1 байт, больше %2.</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>Файл слишком большой: больше %1 байт.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>Это не файл: выбери другое имя.</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>Эта ссылка чужая: выбери другое имя.</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>Это имя ходит по кругу: выбери другое имя.</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>Эта ссылка никуда не ведёт: выбери другое имя.</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>Эта ссылка ведёт в папку: выбери другое имя.</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>По этой ссылке здесь не пройти: выбери другое имя.</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>Файл изменился во время сохранения: попробуй снова.</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>Эту книгу можно только читать.</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>У этого файла есть другие имена (жёсткие ссылки): выбери другое имя.</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>%1 слишком большой: %2 байт, больше %3, что здесь помещается в файл.</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>%1 слишком большой для этого диска: %2 байт. Выбери другую папку.</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>Диск заполнен: освободи место или выбери другую папку.</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>Книга слишком большая для этого диска: выбери другую папку.</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>На этот диск нельзя записывать: выбери другую папку.</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>В этой папке сохранять нельзя: выбери другую папку.</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>Этой папки нет: выбери другую папку.</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>Здесь файл, а не папка: выбери другую папку.</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>Так называется папка: выбери другое имя.</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>Имя слишком длинное: выбери покороче.</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>Этот путь ходит по кругу: выбери другую папку.</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>Файл занят: закрой его в другом месте или выбери другое имя.</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>Компьютер слишком занят: закрой другую программу и попробуй снова.</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>Не удалось записать на диск: проверь его или выбери другую папку.</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1: попробуй снова или выбери другую папку.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>Сначала положи картинку на эту страницу</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>На этой странице нет места</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>В этой книге нет места</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>Заглавные</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>Ещё буквы</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Алфавит</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>Заглавные включены</translation>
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
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Показывает справку по параметрам.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Показывает справку вместе с параметрами Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показывает версию.</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>Сохрани свою книгу</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>Открой книгу</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>Файл слишком большой для книги.</translation>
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
    <message>
        <source>Story</source>
        <translation>Рассказ</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>слишком большой: %1 байт, больше предела в %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>не книга: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>страницы 1 сохранения</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>страницы сохранений: %1</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>до: %1, %2 байт, %3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>только самые новые страницы</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>нет страниц</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>после: %1, %2 байт, %3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>не удаётся начать PDF</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>нет места для ещё одной страницы</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>не удаётся сделать картинку</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>Картинка %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>--scale только для --png: PDF рисуется векторами</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>--scale принимает число больше 0 и не больше 8</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>--screen для PDF или PNG; EPUB и веб-страница содержат только книгу</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>Это сама книга: выбери другое имя.</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1: экспорт заканчивается на .pdf, .epub, .html или .htm либо это папка с --png</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>запись экрана</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>info принимает один файл книги и --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>export принимает файл книги и место для записи</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>--mode только для info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>compact принимает файл книги и, если писать в другое место, куда</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>compact не принимает параметров</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>неизвестная команда</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>использование: fablewick-book export ФАЙЛ OUT.epub|OUT.html [--lang CODE]
               fablewick-book export ФАЙЛ OUT.pdf [--screen]
               fablewick-book export ФАЙЛ ПАПКА --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>--lang — для EPUB или веб-страницы; в PDF и PNG нет своего текста</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>язык — это метка вроде en, fr или pt-BR</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>PDF не удаётся сделать</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>не удаётся запустить %1: %2</translation>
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
        <translation>использование: fablewick-book info FILE [--mode cover|read]
               fablewick-book export FILE OUT.epub [--lang CODE]
               fablewick-book export FILE OUT.html [--lang CODE]
               fablewick-book export FILE OUT.pdf [--screen]
               fablewick-book export FILE DIR --png [--scale N] [--screen]
               fablewick-book compact FILE [OUT]
               fablewick-book --help | --version

info    читает FILE так, как приложение читает книгу, для правки (cover,
        по умолчанию) или для чтения (read), и выводит один объект JSON:
        поля обложки, откроется ли книга, каждую страницу с её
        элементами и где чтение остановилось, если остановилось (на
        незнакомом элементе или за одним из пределов книги).
export  записывает книгу из FILE так, как её показывает читалка: сначала
        обложку, в конце «The End»: OUT.epub — EPUB 3 с фиксированной
        вёрсткой для электронных книг (текст как текст, картинки в SVG,
        встроенные шрифты, последняя страница с авторами); OUT.html — одна
        веб-страница со всем внутри, страницы одна за другой, при печати
        по странице на лист; OUT.pdf — по странице на экран, векторами;
        или с --png: DIR/cover.png, DIR/page-001.png, ..., DIR/the-end.png,
        в N раз больше 1024x600. PDF и PNG печатают книгу без кнопок
        читалки; --screen оставляет их, как на экране.
        EPUB и страница указывают язык книги CODE (en, fr, pt-BR), а
        без --lang — язык системы (LANGUAGE, LC_ALL, LC_MESSAGES,
        LANG; en, где там C).
compact заново записывает FILE только с самыми новыми страницами (каждое
        сохранение в приложении добавляет всю книгу ещё раз), в OUT или
        поверх FILE, надёжно: неудачная запись оставляет файл как был.
        Выводит оба размера.

Файл, который не книга, выводит «не книга: ПРИЧИНА» и завершается с 2;
неизвестный параметр выводит этот текст и завершается с 2; другие ошибки
вызова и неудачная запись завершаются с 1. Всё записывается целиком или
никак.
</translation>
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
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>Своя экранная клавиатура приложения: &quot;on&quot;, &quot;off&quot; или &quot;auto&quot; (по умолчанию): там, где платформа не показывает своей и ни одна клавиша не нажата на настоящей клавиатуре.</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>--keyboard принимает on, off или auto.</translation>
    </message>
</context>
</TS>
