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
    <message>
        <source>It is not written as a book is, at line %1.</source>
        <translation>它不是按书的格式写的，在第 %1 行。</translation>
    </message>
    <message>
        <source>It holds more than a book may, at line %1.</source>
        <translation>它的内容超过了一本书的上限，在第 %1 行。</translation>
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
    <name>BookScreens</name>
    <message>
        <source>it goes past a book&apos;s limits: %1</source>
        <translation>超出了书的限制：%1</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is not one of %2</source>
        <translation>颜色“%1”不在 %2 之中</translation>
    </message>
    <message>
        <source>page %1 holds &quot;%2&quot;, which is not a picture of the catalogue</source>
        <translation>第 %1 页有“%2”，它不是图库里的图片</translation>
    </message>
    <message>
        <source>the reader cannot show it</source>
        <translation>阅读器无法显示它</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>封面</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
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
    <name>Credits</name>
    <message>
        <source>About this book</source>
        <translation>关于这本书</translation>
    </message>
    <message>
        <source>This book</source>
        <translation>这本书</translation>
    </message>
    <message>
        <source> by %1</source>
        <translation>，作者：%1</translation>
    </message>
    <message>
        <source>The book</source>
        <translation>这本书</translation>
    </message>
    <message>
        <source>%1%2, made with Fablewick.</source>
        <translation>%1%2，用 Fablewick 制作。</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>This file is not there.</source>
        <translation>这个文件不存在。</translation>
    </message>
    <message>
        <source>This place is a file, not a folder.</source>
        <translation>这里是文件，不是文件夹。</translation>
    </message>
    <message>
        <source>You may not read this file.</source>
        <translation>你不能读这个文件。</translation>
    </message>
    <message>
        <source>This place leads round in a circle.</source>
        <translation>这个位置绕成了一个圈。</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>名字太长了。</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>电脑太忙了：关掉别的应用再试一次。</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>磁盘读不出来。</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>这不是文件。</translation>
    </message>
    <message>
        <source>The file is too big: %1 bytes, more than %2.</source>
        <translation>文件太大：%1 字节，超过 %2。</translation>
    </message>
    <message>
        <source>The file is too big: more than %1 bytes.</source>
        <translation>文件太大：超过 %1 字节。</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>This is not a file: choose another name.</source>
        <translation>这不是文件：换个名字吧。</translation>
    </message>
    <message>
        <source>This link belongs to someone else: choose another name.</source>
        <translation>这个链接是别人的：换个名字吧。</translation>
    </message>
    <message>
        <source>This name leads round in a circle: choose another name.</source>
        <translation>这个名字绕成了一个圈：换个名字吧。</translation>
    </message>
    <message>
        <source>This link leads nowhere: choose another name.</source>
        <translation>这个链接哪儿也不通：换个名字吧。</translation>
    </message>
    <message>
        <source>This link leads to a folder: choose another name.</source>
        <translation>这个链接通向一个文件夹：换个名字吧。</translation>
    </message>
    <message>
        <source>This link cannot be followed here: choose another name.</source>
        <translation>这里不能跟随这个链接：换个名字吧。</translation>
    </message>
    <message>
        <source>The file changed while it was being saved: try again.</source>
        <translation>保存时文件变了：再试一次。</translation>
    </message>
    <message>
        <source>This book is read-only.</source>
        <translation>这本书只能读，不能改。</translation>
    </message>
    <message>
        <source>This file has other names (hard links): choose another name.</source>
        <translation>这个文件还有别的名字（硬链接）：换个名字吧。</translation>
    </message>
    <message>
        <source>%1 is too big: %2 bytes, more than the %3 a file may hold here.</source>
        <translation>%1 太大：%2 字节，超过这里一个文件能放的 %3。</translation>
    </message>
    <message>
        <source>%1 is too big for this disk: %2 bytes. Choose another folder.</source>
        <translation>%1 对这个磁盘来说太大：%2 字节。换个文件夹吧。</translation>
    </message>
    <message>
        <source>The disk is full: free some space or choose another folder.</source>
        <translation>磁盘满了：腾出点空间，或者换个文件夹。</translation>
    </message>
    <message>
        <source>The book is too big for this disk: choose another folder.</source>
        <translation>这本书对这个磁盘来说太大：换个文件夹吧。</translation>
    </message>
    <message>
        <source>This disk cannot be written to: choose another folder.</source>
        <translation>这个磁盘不能写入：换个文件夹吧。</translation>
    </message>
    <message>
        <source>You may not save in this folder: choose another folder.</source>
        <translation>不能保存在这个文件夹里：换个文件夹吧。</translation>
    </message>
    <message>
        <source>This folder is not there: choose another folder.</source>
        <translation>这个文件夹不存在：换个文件夹吧。</translation>
    </message>
    <message>
        <source>This place is a file, not a folder: choose another folder.</source>
        <translation>这里是文件，不是文件夹：换个文件夹吧。</translation>
    </message>
    <message>
        <source>A folder has this name: choose another name.</source>
        <translation>有个文件夹叫这个名字：换个名字吧。</translation>
    </message>
    <message>
        <source>The name is too long: choose a shorter name.</source>
        <translation>名字太长了：换个短一点的。</translation>
    </message>
    <message>
        <source>This place leads round in a circle: choose another folder.</source>
        <translation>这个位置绕成了一个圈：换个文件夹吧。</translation>
    </message>
    <message>
        <source>The file is in use: close it elsewhere or choose another name.</source>
        <translation>文件正在使用：先在别处关掉它，或者换个名字。</translation>
    </message>
    <message>
        <source>The computer is too busy: close another app and try again.</source>
        <translation>电脑太忙了：关掉别的应用再试一次。</translation>
    </message>
    <message>
        <source>The disk could not be written: check it or choose another folder.</source>
        <translation>磁盘写不进去：检查一下，或者换个文件夹。</translation>
    </message>
    <message>
        <source>%1: try again or choose another folder.</source>
        <translation>%1：再试一次，或者换个文件夹。</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Put a picture on this page first</source>
        <translation>先在这一页放一张图片</translation>
    </message>
    <message>
        <source>This page is full</source>
        <translation>这一页满了</translation>
    </message>
    <message>
        <source>This book is full</source>
        <translation>这本书满了</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Shift</source>
        <translation>上档</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>字母</translation>
    </message>
    <message>
        <source>Accents</source>
        <translation>重音字母</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>字母表</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Capitals on</source>
        <translation>大写锁定</translation>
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
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示帮助，包括 Qt 的选项。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
</context>
<context>
    <name>QtFileDialogs</name>
    <message>
        <source>Save your book</source>
        <translation>保存你的书</translation>
    </message>
    <message>
        <source>Open a book</source>
        <translation>打开一本书</translation>
    </message>
    <message>
        <source>The file is too large to be a book.</source>
        <translation>这个文件太大，不可能是书。</translation>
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
    <message>
        <source>Story</source>
        <translation>故事</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>too big: %1 bytes, more than the limit of %2</source>
        <translation>太大：%1 字节，超过上限 %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>not a book: %1</source>
        <translation>不是书：%1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the pages of 1 save</source>
        <translation>1 次保存的页面</translation>
    </message>
    <message>
        <source>the pages of %1 saves</source>
        <translation>%1 次保存的页面</translation>
    </message>
    <message>
        <source>before: %1, %2 bytes, %3</source>
        <translation>之前：%1，%2 字节，%3</translation>
    </message>
    <message>
        <source>the newest pages alone</source>
        <translation>只留最新的页面</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>没有页面</translation>
    </message>
    <message>
        <source>after:  %1, %2 bytes, %3</source>
        <translation>之后：%1，%2 字节，%3</translation>
    </message>
    <message>
        <source>the PDF cannot be started</source>
        <translation>无法开始写 PDF</translation>
    </message>
    <message>
        <source>no room for another page</source>
        <translation>放不下新的一页</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>无法生成图片</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>图片 %1</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>无法建立文件夹</translation>
    </message>
    <message>
        <source>--scale is for --png; a PDF is drawn as vectors</source>
        <translation>--scale 只用于 --png；PDF 是矢量绘制的</translation>
    </message>
    <message>
        <source>--scale takes a number above 0 and at most 8</source>
        <translation>--scale 需要大于 0、最多为 8 的数</translation>
    </message>
    <message>
        <source>--screen is for a PDF or PNGs; an EPUB and a web page hold the book alone</source>
        <translation>--screen 用于 PDF 或 PNG；EPUB 和网页里只有书本身</translation>
    </message>
    <message>
        <source>This is the book itself: choose another name.</source>
        <translation>这就是书本身：换个名字吧。</translation>
    </message>
    <message>
        <source>%1: an export ends in .pdf, .epub, .html or .htm, or is a folder with --png</source>
        <translation>%1：导出的文件名以 .pdf、.epub、.html 或 .htm 结尾，或者配合 --png 是一个文件夹</translation>
    </message>
    <message>
        <source>The EPUB</source>
        <translation>EPUB</translation>
    </message>
    <message>
        <source>The web page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>writing screen</source>
        <translation>正在写画面</translation>
    </message>
    <message>
        <source>info takes one book file and --mode</source>
        <translation>info 需要一个书文件和 --mode</translation>
    </message>
    <message>
        <source>export takes a book file and where to write it</source>
        <translation>export 需要一个书文件和写到哪里</translation>
    </message>
    <message>
        <source>--mode is for info</source>
        <translation>--mode 只用于 info</translation>
    </message>
    <message>
        <source>compact takes a book file and, if it is to go elsewhere, where to write it</source>
        <translation>compact 需要一个书文件；要写到别处时，再给出写到哪里</translation>
    </message>
    <message>
        <source>compact takes no options</source>
        <translation>compact 不接受选项</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>usage: fablewick-book export FILE OUT.epub|OUT.html [--lang CODE]
       fablewick-book export FILE OUT.pdf [--screen]
       fablewick-book export FILE DIR --png [--scale N] [--screen]
</source>
        <translation>用法：fablewick-book export 文件 OUT.epub|OUT.html [--lang CODE]
      fablewick-book export 文件 OUT.pdf [--screen]
      fablewick-book export 文件 文件夹 --png [--scale N] [--screen]
</translation>
    </message>
    <message>
        <source>--lang is for an EPUB or a web page; a PDF and PNGs hold no text of their own</source>
        <translation>--lang 用于 EPUB 或网页；PDF 和 PNG 没有自己的文字</translation>
    </message>
    <message>
        <source>a language is a tag such as en, fr or pt-BR</source>
        <translation>语言是 en、fr 或 pt-BR 这样的标签</translation>
    </message>
    <message>
        <source>the PDF cannot be made</source>
        <translation>无法生成 PDF</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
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
        <translation>用法: fablewick-book info FILE [--mode cover|read]
    fablewick-book export FILE OUT.epub [--lang CODE]
    fablewick-book export FILE OUT.html [--lang CODE]
    fablewick-book export FILE OUT.pdf [--screen]
    fablewick-book export FILE DIR --png [--scale N] [--screen]
    fablewick-book compact FILE [OUT]
    fablewick-book --help | --version

info    像应用读书一样读取 FILE，按编辑方式（cover，默认）或阅读方式
        （read），并打印一个 JSON 对象：封面的各项、书能否打开、每一页
        及其内容，以及读取在哪里停下（遇到不认识的内容，或超出书的某个
        限制）。
export  按阅读器显示的样子写出 FILE 里的书，封面在前，“The End”在最后：
        OUT.epub，给电子阅读器用的固定版式 EPUB 3（文字是文字，图片是
        SVG，嵌入字体，最后一页是致谢）；OUT.html，一个包含一切的网页，
        各页依次排列，打印时一页一张；OUT.pdf，每个画面一页，矢量绘制；
        或者配合 --png，写出 DIR/cover.png、DIR/page-001.png、……、
        DIR/the-end.png，大小为 1024x600 的 N 倍。PDF 和 PNG 打印时不带
        阅读器的按钮；--screen 则保留它们，和屏幕上一样。
        EPUB 和网页标明书的语言为 CODE（en、fr、pt-
        BR），没有 --lang 时为系统的语言（LANGUAGE、LC_
        ALL、LC_MESSAGES、LANG；为 C 时用 en）。
compact 只用最新的页面重新写出 FILE（应用里每次保存都会把整本书再添加
        一次），写到 OUT 或覆盖 FILE，安全可靠：写入失败时文件保持原样。
        打印前后两个大小。

不是书的文件会打印“不是书：原因”并以 2 退出；未知选项会打印这段文字并
以 2 退出；其他用法错误和写入失败以 1 退出。所有内容要么完整写入，要么
完全不写。
</translation>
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
    <message>
        <source>The app&apos;s own keyboard on the screen: &quot;on&quot;, &quot;off&quot;, or &quot;auto&quot; (the default): where the platform shows none and no key has been typed on a hardware keyboard.</source>
        <translation>应用自带的屏幕键盘：&quot;on&quot;、&quot;off&quot; 或 &quot;auto&quot;（默认）：在平台不显示键盘、且还没有在实体键盘上按过键时使用。</translation>
    </message>
    <message>
        <source>--keyboard takes on, off or auto.</source>
        <translation>--keyboard 可取 on、off 或 auto。</translation>
    </message>
</context>
</TS>
