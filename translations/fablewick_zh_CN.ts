<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BookMessages</name>
    <message>
        <source>more than %1 pages</source>
        <translation>超过 %1 页</translation>
    </message>
    <message>
        <source>more than %1 pictures on a page</source>
        <translation>一页上超过 %1 张图片</translation>
    </message>
    <message>
        <source>a page text of more than %1 characters</source>
        <translation>一页的文字超过 %1 个字</translation>
    </message>
    <message>
        <source>a cover field of more than %1 characters</source>
        <translation>封面上的一项超过 %1 个字</translation>
    </message>
    <message>
        <source>Page %1 has %2.</source>
        <translation>第 %1 页有%2。</translation>
    </message>
    <message>
        <source>It has %1.</source>
        <translation>它有%1。</translation>
    </message>
    <message>
        <source>Part of this book is missing.</source>
        <translation>这本书缺了一部分。</translation>
    </message>
    <message>
        <source>This book could not be opened.</source>
        <translation>这本书打不开。</translation>
    </message>
    <message>
        <source>The book is too big to be opened again.</source>
        <translation>这本书太大了，以后会打不开。</translation>
    </message>
    <message>
        <source>Your book could not be saved.</source>
        <translation>你的书没能保存。</translation>
    </message>
    <message>
        <source>This file is not a book.</source>
        <translation>这个文件不是书。</translation>
    </message>
    <message>
        <source>This book could not be read.</source>
        <translation>这本书读不出来。</translation>
    </message>
    <message>
        <source>Its cover has no colour that books have.</source>
        <translation>它的封面不是书的颜色。</translation>
    </message>
    <message>
        <source>Page %1 holds something books do not: %2</source>
        <translation>第 %1 页有书里没有的东西：%2</translation>
    </message>
</context>
<context>
    <name>BookReader</name>
    <message>
        <source>This book is empty!</source>
        <translation>这本书是空的！</translation>
    </message>
    <message>
        <source>Looks like it&apos;s time to write a story!</source>
        <translation>是时候写个故事啦！</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Airplane</source>
        <translation>飞机</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>海滩</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>小熊</translation>
    </message>
    <message>
        <source>Bike</source>
        <translation>自行车</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>男孩</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>大楼</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>汽车</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>小猫</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>小狗</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>龙</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>小鱼</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>女孩</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光枪</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>狮子</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>大山</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>警察</translation>
    </message>
    <message>
        <source>Polystar</source>
        <translation>星星</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Santa</source>
        <translation>圣诞老人</translation>
    </message>
    <message>
        <source>Skateboard</source>
        <translation>滑板</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天空</translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation>足球</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Supergirl</source>
        <translation>女超人</translation>
    </message>
    <message>
        <source>Superman</source>
        <translation>超人</translation>
    </message>
    <message>
        <source>Sword</source>
        <translation>宝剑</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>大树</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>独角兽</translation>
    </message>
    <message>
        <source>Videogame</source>
        <translation>游戏机</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>科技</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>动物</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Toys</source>
        <translation>玩具</translation>
    </message>
    <message>
        <source>Scenery</source>
        <translation>风景</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
</context>
<context>
    <name>CoverCreator</name>
    <message>
        <source>Book Title</source>
        <translation>书名</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>My Book</source>
        <translation>我的书</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>我的名字</translation>
    </message>
</context>
<context>
    <name>CoverLayout</name>
    <message>
        <source>By:  %1</source>
        <translation>作者：%1</translation>
    </message>
</context>
<context>
    <name>LabelledButton</name>
    <message>
        <source>Create</source>
        <translation>创作</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>阅读</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>EDIT COVER</source>
        <translation>修改封面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>翻页</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>读完</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Back a page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>On to the next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好的</translation>
    </message>
    <message>
        <source>Another place…</source>
        <translation>其他位置…</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>create-read-share</source>
        <translation>创作-阅读-分享</translation>
    </message>
    <message>
        <source>The End</source>
        <translation>完</translation>
    </message>
    <message>
        <source>the Fablewick team</source>
        <translation>Fablewick 团队</translation>
    </message>
    <message>
        <source>Select the category of pictures you want in the toolbar</source>
        <translation>在工具栏里选一类你想要的图片</translation>
    </message>
    <message>
        <source>Push the picture in the toolbar you want to appear in your book</source>
        <translation>点一下工具栏里的图片，它就会出现在你的书里</translation>
    </message>
    <message>
        <source>You can move pictures on your page by dragging them around

Or you can modify them by pressing the plus, minus, rotate, and delete icons on the bottom right of your category bar - These modifiers work on the last selected picture</source>
        <translation>你可以拖动页面上的图片，把它们放到想要的地方

也可以用分类栏右下方的放大、缩小、旋转和删除按钮来改变图片——它们改变的是你最后选中的那张图片</translation>
    </message>
    <message>
        <source>Using the controls at the top - You can add pages to your book or go back and edit previous pages - Don&apos;t forget to save when your done!</source>
        <translation>用上方的按钮可以添加新页，也可以回到前面的页修改——做完别忘了保存！</translation>
    </message>
    <message>
        <source>Fablewick was made by the Fablewick team. For more information, read the README that comes with the app.</source>
        <translation>Fablewick 由 Fablewick 团队制作。想了解更多，请阅读随应用附带的 README 文件。</translation>
    </message>
    <message>
        <source>Pictures: Twemoji, CC-BY 4.0. Fonts: Comic Neue, Klee One, Andika, Noto Sans and Noto Color Emoji, SIL Open Font License 1.1.</source>
        <translation>图片：Twemoji，CC-BY 4.0。字体：Comic Neue、Klee One、Andika、Noto Sans 和 Noto Color Emoji，SIL Open Font License 1.1；AR PL UKai，Arphic Public License。</translation>
    </message>
    <message>
        <source>Enter Your Book Title:</source>
        <translation>你的书叫什么名字？</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>你叫什么名字？</translation>
    </message>
    <message>
        <source>Select Your Favorite Color:</source>
        <translation>选一个你最喜欢的颜色：</translation>
    </message>
</context>
<context>
    <name>RightBar</name>
    <message>
        <source>Plus</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>SaveSheet</name>
    <message>
        <source>Save your book</source>
        <translation>保存你的书</translation>
    </message>
    <message>
        <source>Its name:</source>
        <translation>书名：</translation>
    </message>
</context>
<context>
    <name>SavedNote</name>
    <message>
        <source>Saved!</source>
        <translation>保存好了！</translation>
    </message>
</context>
<context>
    <name>Shelf</name>
    <message>
        <source>A book without a title</source>
        <translation>一本没有书名的书</translation>
    </message>
    <message>
        <source>%1, by %2</source>
        <translation>%1，作者：%2</translation>
    </message>
    <message>
        <source>Choose a book</source>
        <translation>选一本书</translation>
    </message>
    <message>
        <source>No books here yet.</source>
        <translation>这里还没有书。</translation>
    </message>
    <message>
        <source>Make one with Create, or look in another place.</source>
        <translation>点“创作”做一本，或者去其他位置找找。</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>YOUR TEXT HERE</source>
        <translation>在这里写你的故事</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Make picture storybooks, save them and read them back.
With BOOK.xml, opens that book in the reader.</source>
        <translation>制作图画故事书，保存并再次阅读。
给出 BOOK.xml 时，打开这本书来阅读。</translation>
    </message>
    <message>
        <source>Start in a window rather than full screen.</source>
        <translation>在窗口中启动，而不是全屏。</translation>
    </message>
    <message>
        <source>Draw SCREEN into OUT.png without a window and exit; &quot;all&quot; draws every screen into the folder OUT.</source>
        <translation>不开窗口，把 SCREEN 画到 OUT.png 后退出；&quot;all&quot; 把每个画面画到文件夹 OUT 中。</translation>
    </message>
    <message>
        <source>With --screenshot: draw at N times 1024x600.</source>
        <translation>配合 --screenshot：按 1024x600 的 N 倍绘制。</translation>
    </message>
    <message>
        <source>Walk through every screen, print the peak memory used and exit.</source>
        <translation>走遍每个画面，打印内存峰值后退出。</translation>
    </message>
    <message>
        <source>Keep the books in DIR rather than in the documents folder.</source>
        <translation>把书放在 DIR 中，而不是文档文件夹。</translation>
    </message>
    <message>
        <source>Show the words in language CODE (de, el, es, fr, it, pt, ru, zh_CN; en for English) rather than the system&apos;s.</source>
        <translation>用语言 CODE（de、el、es、fr、it、pt、ru、zh_CN；en 为英语）显示文字，而不用系统的语言。</translation>
    </message>
    <message>
        <source>A book to read.</source>
        <translation>要阅读的书。</translation>
    </message>
    <message>
        <source>--screenshot SCREEN needs one OUT.png (or a folder for &quot;all&quot;).</source>
        <translation>--screenshot SCREEN 需要一个 OUT.png（&quot;all&quot; 则需要一个文件夹）。</translation>
    </message>
    <message>
        <source>--screenshot needs a SCREEN.</source>
        <translation>--screenshot 需要一个 SCREEN。</translation>
    </message>
    <message>
        <source>--scale needs a number above 0.</source>
        <translation>--scale 需要一个大于 0 的数。</translation>
    </message>
    <message>
        <source>One book at a time.</source>
        <translation>一次只能打开一本书。</translation>
    </message>
</context>
</TS>
