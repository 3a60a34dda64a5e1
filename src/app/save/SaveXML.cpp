// SPDX-License-Identifier: MIT
#include "save/SaveXML.h"

#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/Items.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "book/PagePic.h"
#include "codec/NumberFormat.h"
#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"
#include "runtime/FileDialogs.h"
#include "runtime/TextField.h"
#include "save/BookFile.h"
#include "save/CurrentXML.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

Fablewick* SaveXML::mainRef = nullptr;
QString SaveXML::loadType;
std::shared_ptr<xml::Element const> SaveXML::my_xmlL;
std::optional<SaveXML::Stop> SaveXML::lastStop;
QString SaveXML::lastRefusal;
bool SaveXML::tellRefusals = false;

namespace {

bool s_readUnderway = false;

// Ends the read under way when it goes out of scope, on every way out of
// a read step, a thrown bad_alloc from a huge file included.
struct ReadEnds {
    ~ReadEnds() { s_readUnderway = false; }
};

// Every character of a text as the file holds it: a U+FEFF at the start of
// a text is a character like any other. Only the file's own byte-order mark
// is not, and the reader has skipped that.
QString qstr(std::string_view s)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

// Whether `s` holds more than `limit` characters; if so, it keeps the first
// `limit` of them.
bool cutToChars(QString& s, int limit)
{
    if (s.size() <= limit)
        return false;
    qsizetype at = 0;
    for (int n = 0; n < limit && at < s.size(); ++n)
        at += s[at].isHighSurrogate() && at + 1 < s.size() && s[at + 1].isLowSurrogate() ? 2 : 1;
    if (at >= s.size())
        return false;
    s.truncate(at);
    return true;
}

// A text value as the book document holds it: UTF-8, trimmed of white
// space at both ends. NUL characters are dropped: the reader refuses any
// file that holds one, so a title pasted with a NUL in it would otherwise
// make a book that can never be opened again.
std::string bookText(QString const& s)
{
    QByteArray bytes = s.toUtf8();
    bytes.removeIf([](char c) { return c == '\0'; });
    return xml::trimmed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

xml::Element textElement(std::string name, std::string text)
{
    return xml::Element { std::move(name), std::move(text), {} };
}

xml::Element coverDocument()
{
    xml::Element book { "book", {}, {} };
    book.children.reserve(4);
    book.children.push_back(textElement("title", bookText(CoverCreator::titleStr)));
    book.children.push_back(textElement("author", bookText(CoverCreator::authorStr)));
    book.children.push_back(textElement("color", bookText(CoverCreator::colorStr)));
    return book;
}

// The element name of a picture item ("DogIcon") as the file holds it,
// looked up rather than built for each of a long book's pictures.
std::string const& itemElementName(QString const& picture)
{
    static QHash<QString, std::string> names;
    auto it = names.constFind(picture);
    if (it == names.constEnd())
        it = names.insert(picture, (picture + QStringLiteral("Icon")).toStdString());
    return *it;
}

QString textOf(xml::Element const& e, std::size_t i, int limit, bool* cut = nullptr);
double numberOf(xml::Element const& e, std::size_t i, double fallback, double low, double high);

// What a new item holds before a book's values are given to it.
struct ItemDefaults {
    double x, y, scaleX, scaleY, rotation;
    std::string text;
};

ItemDefaults const& textDefaults()
{
    static ItemDefaults const d = [] {
        auto t = Text::create();
        return ItemDefaults { t->x(), t->y(), 1, 1, 0, bookText(t->text()) };
    }();
    return d;
}

ItemDefaults const& pictureDefaults()
{
    static ItemDefaults const d = [] {
        auto p = PictureIcon::create(Catalog::pictureNames().front());
        return ItemDefaults { p->x(), p->y(), p->scaleX(), p->scaleY(), p->rotation(), {} };
    }();
    return d;
}

// A place as an item holds it once given (x, y): an item keeps its own
// when both are equal to it, which matters for the sign of a zero.
std::pair<double, double> heldPlace(double x, double y, ItemDefaults const& d)
{
    return x == d.x && y == d.y ? std::pair { d.x, d.y } : std::pair { x, y };
}

double held(double v, double d)
{
    return v == d ? d : v;
}

// Writes a page's items from the book file it was read from, as making
// them for the editor and writing them would, without making them: a long
// book loaded and saved again has most of its pages never shown. The text
// item comes first, as the editor puts it at index 1, or a new one when the
// page has none.
void writeItemsFrom(xml::Writer& w, PagePic::ItemSource const& source)
{
    using L = BookLimits;
    double const far = L::maxCoordinate;
    auto const& items = source.element->children;
    std::size_t const count = std::min(source.count, items.size());
    auto kindOf = [&](std::size_t i) { return Items::itemKindOf(items[i].name, true); };
    std::size_t textAt = count;
    for (std::size_t i = 0; i < count && textAt == count; ++i)
        if (kindOf(i).what == Items::ItemKind::TextItem)
            textAt = i;
    auto writeText = [&](xml::Element const* e) {
        ItemDefaults const& d = textDefaults();
        w.start("Text", 3);
        if (!e) {
            w.number("x", d.x);
            w.number("y", d.y);
            w.leaf("text", d.text);
        } else {
            auto const [x, y] = heldPlace(numberOf(*e, 0, 0, -far, far), numberOf(*e, 1, 0, -far, far), d);
            w.number("x", x);
            w.number("y", y);
            w.leaf("text", bookText(rt::TextField::storedForm(textOf(*e, 2, L::maxPageTextChars))));
        }
        w.end();
    };
    writeText(textAt < count ? &items[textAt] : nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        if (i == textAt)
            continue;
        auto const kind = kindOf(i);
        if (kind.what == Items::ItemKind::TextItem) {
            writeText(&items[i]);
        } else if (kind.what == Items::ItemKind::Picture) {
            xml::Element const& e = items[i];
            ItemDefaults const& d = pictureDefaults();
            auto const [x, y] = heldPlace(numberOf(e, 0, 0, -far, far), numberOf(e, 1, 0, -far, far), d);
            w.start(itemElementName(kind.picture), 5);
            w.number("x", x);
            w.number("y", y);
            w.number("scaleX", held(numberOf(e, 2, 1, L::minScale, L::maxScale), d.scaleX));
            w.number("scaleY", held(numberOf(e, 3, 1, L::minScale, L::maxScale), d.scaleY));
            w.number("rotation", held(rt::DisplayObject::normalizedRotation(numberOf(e, 4, 0, -1e9, 1e9)), d.rotation));
            w.end();
        }
    }
}

// A page whose items are still to be made from its book file, for the
// editor: written from there.
PagePic::ItemSource const* unmadeForEditing(PagePic const& page)
{
    auto const* source = page.pendingItemSource();
    return source && source->forEditing ? source : nullptr;
}

// Room for the pages element's text: a picture takes about 170 bytes, and
// room for all at once spares the copies of a growing buffer.
std::size_t pagesTextSizeHint(std::size_t depth)
{
    std::size_t items = 0;
    for (auto const& page : PageEditor::pages) {
        if (!page)
            continue;
        if (auto const* source = page->pendingItemSource())
            items += source->count + 1;
        else if (!page->childrenPending())
            items += page->children().size();
    }
    return 4096 + items * (180 + 2 * depth);
}

// The "pages" element of the page list, written: every page with more than
// its background, named by its number, and in it every child from index 1
// up in stacking order under its iconName. Written as it is walked, with no
// tree between: a long book is many thousands of items.
void writePages(xml::Writer& w)
{
    int const count = static_cast<int>(PageEditor::pages.size());
    // With no page to write, the element is a leaf, as a tree writes it.
    // A page still to be made from a file has items: it was made with one.
    bool const any = std::any_of(PageEditor::pages.begin() + std::min(1, count), PageEditor::pages.end(),
        [](auto const& page) { return page && (unmadeForEditing(*page) || page->children().size() > 1); });
    if (!any) {
        w.leaf("pages", {});
        return;
    }
    w.start("pages", static_cast<std::size_t>(count));
    for (int i = 1; i < count; ++i) {
        auto const& page = PageEditor::pages[static_cast<std::size_t>(i)];
        if (!page)
            continue;
        if (auto const* source = unmadeForEditing(*page)) {
            w.start(std::to_string(i), source->count + 1);
            writeItemsFrom(w, *source);
            w.end();
            continue;
        }
        auto const& children = page->children();
        if (children.size() <= 1)
            continue;
        w.start(std::to_string(i), children.size() - 1);
        for (std::size_t c = 1; c < children.size(); ++c) {
            rt::DisplayObject const* child = children[c].get();
            // The items lie apart in memory; asking for a few ahead lets
            // their loads overlap instead of waiting for each in turn.
            if (c + 4 < children.size())
                __builtin_prefetch(children[c + 4].get());
            // Nearly every item is a picture, and nothing derives from
            // PictureIcon: the exact type is the cheaper question.
            auto const* p = typeid(*child) == typeid(PictureIcon) ? static_cast<PictureIcon const*>(child) : dynamic_cast<PictureIcon const*>(child);
            if (p) {
                w.start(p->elementName(), 5);
                w.number("x", p->x());
                w.number("y", p->y());
                w.number("scaleX", p->scaleX());
                w.number("scaleY", p->scaleY());
                w.number("rotation", p->rotation());
                w.end();
            } else if (auto const* t = dynamic_cast<Text const*>(child)) {
                w.start("Text", 3);
                w.number("x", t->x());
                w.number("y", t->y());
                w.leaf("text", bookText(t->text()));
                w.end();
            }
            // Pages in the editor hold nothing else; anything that is not an
            // item has no name in the format and is not written.
        }
        w.end();
    }
    w.end();
}

std::string pagesText()
{
    xml::Writer w(0, pagesTextSizeHint(0));
    writePages(w);
    return w.take();
}

std::size_t elementCount(xml::Element const& e)
{
    std::size_t n = 1;
    for (auto const& c : e.children)
        n += elementCount(c);
    return n;
}

// Every page save adds the whole book again, so a document grows with each
// save and would one day be more than the reader takes: a book that can be
// saved but never opened. The reader uses only the newest "pages" element,
// so the oldest ones go first, and only as many as it takes to fit.
//
// Writes the document with a new pages element at `at` among the root's
// children, built in `pages` in the same walk that writes it, rather than
// read back from the text; each part is written once, straight into the
// file's bytes. Returns the text to write, with the document's children
// cut to those it holds, or nothing when even the newest alone is too big.
std::optional<std::string> writeWithNewPages(xml::Element& doc, std::size_t at)
{
    xml::Limits const limits;
    auto& kids = doc.children;
    at = std::min(at, kids.size());
    // A root with a text of its own never comes from the app; it is
    // written whole.
    if (!doc.text.empty()) {
        xml::Element pages;
        xml::Writer w(0, pagesTextSizeHint(0), &pages);
        writePages(w);
        w.take();
        kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(pages));
        std::string text = xml::write(doc);
        if (text.size() <= limits.maxBytes && elementCount(doc) <= limits.maxElements)
            return text;
        kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    // The other children as the file holds them, each a child of the root.
    std::vector<std::string> written(kids.size());
    std::vector<std::size_t> counts(kids.size());
    std::size_t others = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        written[i] = xml::write(kids[i], 1);
        counts[i] = elementCount(kids[i]);
        others += written[i].size();
    }
    std::string const head = "<" + doc.name + ">\n";
    std::string const tail = "</" + doc.name + ">\n";
    xml::Element pages;
    // The pages element the document keeps is many small vectors.
    xml::ChildrenRegion region;
    xml::Writer w(1, head.size() + others + tail.size() + pagesTextSizeHint(1), &pages);
    w.raw(head);
    for (std::size_t i = 0; i < at; ++i)
        w.raw(written[i]);
    std::size_t const before = w.size();
    writePages(w);
    std::size_t const pagesBytes = w.size() - before;
    std::size_t const pagesElements = w.elements();
    kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(at), std::move(pages));
    written.insert(written.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    counts.insert(counts.begin() + static_cast<std::ptrdiff_t>(at), pagesElements);

    std::size_t bytes = head.size() + tail.size() + pagesBytes;
    std::size_t elements = 1;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        bytes += written[i].size();
        elements += counts[i];
    }
    auto fits = [&] { return bytes <= limits.maxBytes && elements <= limits.maxElements; };
    // Measure from the oldest up, and drop nothing unless the newest
    // alone fits: a refused save leaves the document as it was.
    std::size_t keep = kids.size();
    while (keep > 4 && keep > at + 1 && !fits()) {
        --keep;
        bytes -= written[keep].size();
        elements -= counts[keep];
    }
    if (!fits()) {
        kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(at));
        return std::nullopt;
    }
    kids.resize(keep);
    for (std::size_t i = at + 1; i < keep; ++i)
        w.raw(written[i]);
    w.raw(tail);
    return w.take();
}

void showMessage(QString const& headline, QString const& reason)
{
    if (SaveXML::mainRef)
        SaveXML::mainRef->showMessage(headline, reason);
}

// A read that gave no book, when reads say why.
void readRefused(QString const& headline, QString reason)
{
    if (!SaveXML::tellRefusals)
        return;
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    showMessage(headline, reason);
}

QString const notABook = QStringLiteral("This file is not a book.");
QString const noColour = QStringLiteral("Its cover has no colour that books have.");

void saveFailed(QString const& reason)
{
    showMessage(QStringLiteral("Your book could not be saved."), reason);
}

// A read that stopped past one of the book's limits says so: the book is
// not all there, or not there at all. A stop at an unknown item stays
// silent, as it always has.
void tellStop(bool opened)
{
    auto const& stop = SaveXML::lastStop;
    if (!stop || stop->limit == SaveXML::Limit::None)
        return;
    using L = BookLimits;
    QString reason;
    switch (stop->limit) {
    case SaveXML::Limit::Pages:
        reason = QStringLiteral("It has more than %1 pages").arg(L::maxPages);
        break;
    case SaveXML::Limit::Pictures:
        reason = QStringLiteral("Page %1 has more than %2 pictures").arg(stop->page).arg(L::maxPicturesPerPage);
        break;
    case SaveXML::Limit::PageText:
        reason = QStringLiteral("The story on page %1 is too long").arg(stop->page);
        break;
    case SaveXML::Limit::CoverField:
        reason = QStringLiteral("Its cover has a line of more than %1 letters").arg(L::maxCoverFieldChars);
        break;
    case SaveXML::Limit::None:
        return;
    }
    reason += opened ? QStringLiteral(": the book stops there.") : QStringLiteral(".");
    showMessage(opened ? QStringLiteral("Part of this book is missing.") : QStringLiteral("This book could not be opened."), reason);
}

// Into the book's own file once it has one, else to the save sheet.
void offer(std::string const& text)
{
    BookFile::offer(QByteArray(text.data(), static_cast<qsizetype>(text.size())), SaveXML::proposedName(), saveFailed);
}

// A text from a child by position, of at most `limit` characters; `cut`
// tells whether it held more. A cut text ends as any text of a book file
// does, without white space, so that it is saved as it is shown.
QString textOf(xml::Element const& e, std::size_t i, int limit, bool* cut)
{
    auto const* c = e.child(i);
    QString text = c ? qstr(c->text) : QString();
    bool const over = cutToChars(text, limit);
    if (over) {
        auto blank = [](QChar ch) { return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r'; };
        while (!text.isEmpty() && blank(text.back()))
            text.chop(1);
    }
    if (cut)
        *cut = over;
    return text;
}

// Whether an item element's text, at position 2, goes past a page text's
// limit: asked of every text of a book, so the bytes are counted first.
bool textTooLong(xml::Element const& itemEl)
{
    auto const* c = itemEl.child(2);
    if (!c || c->text.size() <= static_cast<std::size_t>(BookLimits::maxPageTextChars))
        return false;
    bool cut = false;
    textOf(itemEl, 2, BookLimits::maxPageTextChars, &cut);
    return cut;
}

// A number from a child by position. A missing child, or a text that is
// not a finite number, gives `fallback`, so the item stays on its page and
// usable; a finite number outside [low, high] is brought to the nearer.
double numberOf(xml::Element const& e, std::size_t i, double fallback, double low, double high)
{
    auto const* c = e.child(i);
    if (!c)
        return fallback;
    auto v = xml::parseNumber(c->text);
    if (!v || !std::isfinite(*v))
        return fallback;
    return std::clamp(*v, low, high);
}

// Scales within the editor's range, where a picture can be seen, tapped,
// dragged and changed with Plus and Minus; inside it, as the file gives
// them, the two apart if the file has them so.
void placeItem(rt::DisplayObject& item, xml::Element const& e, bool withScale)
{
    double const far = BookLimits::maxCoordinate;
    item.setPosition(numberOf(e, 0, 0, -far, far), numberOf(e, 1, 0, -far, far));
    if (!withScale)
        return;
    item.setScaleX(numberOf(e, 2, 1, BookLimits::minScale, BookLimits::maxScale));
    item.setScaleY(numberOf(e, 3, 1, BookLimits::minScale, BookLimits::maxScale));
    item.setRotation(numberOf(e, 4, 0, -1e9, 1e9));
}

// The editor and the reader count on a page's text item at index 1 (the
// modifiers and Page next skip it; the reader reads it and shows the
// pictures above it). A file from elsewhere may list the text after the
// pictures: it comes down to index 1. For editing, a page of pictures
// without a text element also gets one.
void putTextAtIndex1(rt::Container& page, bool forEditing)
{
    if (page.numChildren() < 2 || dynamic_cast<Text*>(page.childAt(1).get()))
        return;
    for (int i = 2; i < page.numChildren(); ++i) {
        if (auto text = page.childAt(i); dynamic_cast<Text*>(text.get())) {
            page.setChildIndex(text, 1);
            return;
        }
    }
    if (forEditing)
        page.addChildAt(Text::create(), 1);
}

// Makes the first `count` item elements of a page element, which the
// rebuild has found all to be items, on `page`.
void makeItems(rt::Container& page, xml::Element const& pageEl, std::size_t count, bool forEditing)
{
    for (std::size_t i = 0; i < count && i < pageEl.children.size(); ++i) {
        auto const& itemEl = pageEl.children[i];
        auto const kind = Items::itemKindOf(itemEl.name, forEditing);
        if (kind.what == Items::ItemKind::TextItem) {
            auto t = Text::create();
            // The reader shows the text in a place of its own, so there the
            // text item keeps its default place.
            if (forEditing)
                placeItem(*t, itemEl, false);
            t->setText(textOf(itemEl, 2, BookLimits::maxPageTextChars));
            page.addChild(t);
        } else if (kind.what == Items::ItemKind::Picture) {
            rt::DisplayObjectPtr item = forEditing ? rt::DisplayObjectPtr(PictureIcon::create(kind.picture)) : Items::makeReadOnlyPicture(kind.picture);
            placeItem(*item, itemEl, true);
            page.addChild(item);
        }
    }
    putTextAtIndex1(page, forEditing);
}

}

// The title followed by ".xml", as a name that any file system takes and
// that shows in the dialogs' lists: a title that gives no name at all
// proposes the name a new book has.
QString SaveXML::proposedName()
{
    return rt::FileDialogs::safeFileName(CoverCreator::titleStr + QStringLiteral(".xml"), CoverCreator::defaultTitle());
}

SaveXML::SaveXML(Fablewick* main)
{
    mainRef = main;
}

QString SaveXML::coverSetup()
{
    return qstr(xml::write(coverDocument()));
}

QString SaveXML::pageSetup()
{
    return qstr(pagesText());
}

void SaveXML::writeXML(QString const& kind)
{
    // The cover document is built directly rather than written and parsed
    // again: it holds the same trimmed texts.
    if (kind == QStringLiteral("cover")) {
        BookFile::newBook();
        CurrentXML::currXML = coverDocument();
        offer(xml::write(*CurrentXML::currXML));
        return;
    }
    if (kind != QStringLiteral("page"))
        return;
    if (!CurrentXML::currXML)
        CurrentXML::currXML = coverDocument();
    // Directly after "color", the root's child at position 2; older pages
    // elements move one place down.
    auto text = writeWithNewPages(*CurrentXML::currXML, 3);
    if (!text) {
        // A file that could never be opened again is not offered, and the
        // document stays as it was before this save.
        saveFailed(QStringLiteral("The book is too big to be opened again."));
        return;
    }
    offer(*text);
}

std::optional<std::string> SaveXML::pageSaveText(xml::Element doc)
{
    return writeWithNewPages(doc, 3);
}

void SaveXML::readXML(QString const& mode)
{
    loadType = mode;
    rt::FileDialogs::instance().browse({ QStringLiteral("xml"), QStringLiteral("*.xml") }, [](QString const& path) { loadfile(path); });
}

void SaveXML::readXML(QString const& mode, QString const& path)
{
    loadType = mode;
    loadfile(path);
}

bool SaveXML::readUnderway()
{
    return s_readUnderway;
}

void SaveXML::loadfile(QString const& path)
{
    s_readUnderway = true;
    BookFile::reading(path);
    rt::FileDialogs::instance().load(
        path, [](QByteArray const& content) { readfile(content); },
        [](QString const& reason) {
            s_readUnderway = false;
            readRefused(QStringLiteral("This book could not be read."), reason);
        });
}

std::optional<xml::Element> SaveXML::parseBook(QByteArray const& content, QString* error, xml::Limits limits)
{
    auto result = xml::parse(std::string_view(content.constData(), static_cast<std::size_t>(content.size())), limits);
    if (!result) {
        if (error)
            *error = qstr(result.error);
        return std::nullopt;
    }
    return std::move(result.root);
}

void SaveXML::readfile(QByteArray const& content)
{
    ReadEnds ends;
    lastRefusal.clear();
    auto doc = parseBook(content, &lastRefusal);
    if (!doc) {
        readRefused(notABook, lastRefusal);
        return;
    }
    my_xmlL = std::make_shared<xml::Element const>(std::move(*doc));
    setupBook();
}

namespace {

// Pages from the newest "pages" element, the page element at position
// k − 1 being page k.
//
// Only the names are looked at here. Each page makes its items the first
// time anything asks for them (shown, turned to, saved), from the document,
// which it pins: a long book opens at once, and a page costs its making
// when it is first wanted.
bool rebuildFrom(std::shared_ptr<xml::Element const> const& doc, bool forEditing)
{
    using L = BookLimits;
    auto const* pagesEl = doc->child(3);
    if (!pagesEl)
        return true;
    int k = 0;
    for (auto const& pageEl : pagesEl->children) {
        if (++k > L::maxPages) {
            SaveXML::lastStop = SaveXML::Stop { k, qstr(pageEl.name), SaveXML::Limit::Pages };
            return false;
        }
        // The items up to the first that cannot be made or that goes past a
        // limit.
        std::size_t count = 0;
        int pictures = 0;
        std::optional<SaveXML::Stop> stop;
        for (auto const& itemEl : pageEl.children) {
            auto const what = Items::itemKindOf(itemEl.name, forEditing).what;
            if (what == Items::ItemKind::None) {
                stop = SaveXML::Stop { k, qstr(itemEl.name) };
                break;
            }
            if (what == Items::ItemKind::Picture && ++pictures > L::maxPicturesPerPage) {
                stop = SaveXML::Stop { k, qstr(itemEl.name), SaveXML::Limit::Pictures };
                break;
            }
            ++count;
            // A text that is too long is made, cut, and is the last.
            if (what == Items::ItemKind::TextItem && textTooLong(itemEl)) {
                stop = SaveXML::Stop { k, qstr(itemEl.name), SaveXML::Limit::PageText };
                break;
            }
        }
        // A page element without items makes no page, so its number stays
        // a gap; a page is made with its first item.
        if (count > 0) {
            PagePicPtr page = PageEditor::page(k);
            if (!page) {
                page = PagePic::create();
                page->setPosition(PageEditor::PageX, PageEditor::PageY);
                PageEditor::setPage(k, page);
            }
            std::shared_ptr<xml::Element const> element(doc, &pageEl);
            page->setItemSource({ element, count, forEditing }, [element, count, forEditing](rt::Container& c) { makeItems(c, *element, count, forEditing); });
        }
        if (stop) {
            SaveXML::lastStop = stop;
            return false;
        }
    }
    return true;
}

}

bool SaveXML::rebuildPages(std::shared_ptr<xml::Element const> const& doc, bool forEditing)
{
    lastStop.reset();
    bool const whole = rebuildFrom(doc, forEditing);
    if (forEditing) {
        // Also when the rebuild stopped early: the editor counts on page 1
        // having its text item at index 1.
        auto page1 = PageEditor::page(1);
        if (!page1) {
            page1 = PagePic::create();
            page1->setPosition(PageEditor::PageX, PageEditor::PageY);
            PageEditor::setPage(1, page1);
        }
        if (!page1->childrenPending() && page1->numChildren() == 1)
            page1->addChildAt(Text::create(), 1);
    }
    return whole;
}

void SaveXML::setupBook()
{
    lastStop.reset();
    // Pin the document: showBook runs screens' code, and nothing they do to
    // my_xmlL may pull the tree from under the rebuild.
    auto const doc = my_xmlL;
    if (!doc)
        return;
    xml::Element const& root = *doc;
    // A field past its limit keeps what fits and ends the read: the fields
    // after it stay empty, and the book does not open.
    QString* const fields[] = { &CoverCreator::titleStr, &CoverCreator::authorStr, &CoverCreator::colorStr };
    for (QString* field : fields)
        field->clear();
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        bool cut = false;
        *fields[i] = textOf(root, i, BookLimits::maxCoverFieldChars, &cut);
        if (cut) {
            lastStop = Stop { 0, qstr(root.child(i)->name), Limit::CoverField };
            tellStop(false);
            return;
        }
    }

    if (loadType == QStringLiteral("cover")) {
        // The cover preview comes first; a cover that cannot be shown ends
        // the read before any page is rebuilt.
        if (!mainRef || !mainRef->showBook()) {
            readRefused(notABook, noColour);
            return;
        }
        rebuildPages(doc, true);
        BookFile::loaded();
        tellStop(true);
    } else {
        bool const whole = rebuildPages(doc, false);
        if (whole && mainRef && !mainRef->showBook())
            readRefused(notABook, noColour);
        if (!whole && lastStop && lastStop->limit == Limit::None)
            readRefused(QStringLiteral("This book could not be opened."), QStringLiteral("Page %1 holds something books do not: %2").arg(lastStop->page).arg(lastStop->element));
        tellStop(false);
    }
}

QString SaveXML::limitText(Limit limit)
{
    using L = BookLimits;
    switch (limit) {
    case Limit::Pages:
        return QStringLiteral("more than %1 pages").arg(L::maxPages);
    case Limit::Pictures:
        return QStringLiteral("more than %1 pictures on a page").arg(L::maxPicturesPerPage);
    case Limit::PageText:
        return QStringLiteral("a page text of more than %1 characters").arg(L::maxPageTextChars);
    case Limit::CoverField:
        return QStringLiteral("a cover field of more than %1 characters").arg(L::maxCoverFieldChars);
    case Limit::None:
        break;
    }
    return {};
}
