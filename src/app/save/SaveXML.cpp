// SPDX-License-Identifier: MIT
#include "save/SaveXML.h"

#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/Items.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "art/MessageBox.h"
#include "book/BookLimits.h"
#include "codec/NumberFormat.h"
#include "codec/XmlReader.h"
#include "codec/XmlWriter.h"
#include "runtime/FileDialogs.h"
#include "runtime/Stage.h"
#include "save/CurrentXML.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <typeinfo>

Fablewick* SaveXML::mainRef = nullptr;
QString SaveXML::loadType;
std::shared_ptr<xml::Element const> SaveXML::my_xmlL;
std::optional<SaveXML::Stop> SaveXML::lastStop;
QString SaveXML::lastRefusal;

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
std::string const& itemElementName(PictureIcon const& p)
{
    static QHash<QString, std::string> names;
    auto it = names.constFind(p.picture());
    if (it == names.constEnd())
        it = names.insert(p.picture(), p.iconName().toStdString());
    return *it;
}

// The "pages" element of the page list, written: every page with more than
// its background, named by its number, and in it every child from index 1
// up in stacking order under its iconName. Written as it is walked, with no
// tree between: a long book is many thousands of items.
std::string pagesText()
{
    int const count = static_cast<int>(PageEditor::pages.size());
    // A picture takes about 170 bytes; room for all at once spares the
    // copies of a growing buffer.
    std::size_t items = 0;
    for (auto const& page : PageEditor::pages)
        if (page && !page->childrenPending())
            items += page->children().size();
    xml::Writer w(0, 4096 + items * 180);
    w.start("pages");
    for (int i = 1; i < count; ++i) {
        auto const& page = PageEditor::pages[static_cast<std::size_t>(i)];
        if (!page)
            continue;
        auto const& children = page->children();
        if (children.size() <= 1)
            continue;
        w.start(std::to_string(i));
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
                w.start(itemElementName(*p));
                w.number("x", p->x());
                w.number("y", p->y());
                w.number("scaleX", p->scaleX());
                w.number("scaleY", p->scaleY());
                w.number("rotation", p->rotation());
                w.end();
            } else if (auto const* t = dynamic_cast<Text const*>(child)) {
                w.start("Text");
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
    return w.take();
}

// The pages element as the book document holds it: the text read back
// without the file's limits, which the whole document meets or not when
// it is offered (fitForReading). What we write always reads back; were it
// ever not to, nothing is better than a book with its pages missing.
std::optional<xml::Element> pagesElement()
{
    xml::Limits unbounded;
    unbounded.maxBytes = std::numeric_limits<std::size_t>::max();
    unbounded.maxElements = std::numeric_limits<std::size_t>::max();
    auto parsed = xml::parse(pagesText(), unbounded);
    assert(parsed);
    return std::move(parsed.root);
}

std::size_t elementCount(xml::Element const& e)
{
    std::size_t n = 1;
    for (auto const& c : e.children)
        n += elementCount(c);
    return n;
}

// The bytes `e` takes when written as a child of the root: its text as
// written alone, and two more spaces of indent on each of its lines.
std::size_t writtenSizeAsChild(xml::Element const& e)
{
    std::string const s = xml::write(e);
    return s.size() + 2 * static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// Every page save adds the whole book again, so a document grows with each
// save and would one day be more than the reader takes: a book that can be
// saved but never opened. The reader uses only the newest "pages" element,
// so the oldest ones go first, and only as many as it takes to fit. Returns
// the text to write, or nothing when even the newest alone is too big.
std::optional<std::string> fitForReading(xml::Element& doc)
{
    xml::Limits const limits;
    std::string text = xml::write(doc);
    std::size_t bytes = text.size();
    std::size_t elements = elementCount(doc);
    auto fits = [&] { return bytes <= limits.maxBytes && elements <= limits.maxElements; };
    if (fits())
        return text;
    // Measure from the oldest up, and drop nothing unless the newest
    // alone fits: a refused save leaves the document as it was.
    std::size_t keep = doc.children.size();
    while (keep > 4 && !fits()) {
        --keep;
        bytes -= writtenSizeAsChild(doc.children[keep]);
        elements -= elementCount(doc.children[keep]);
    }
    if (!fits())
        return std::nullopt;
    doc.children.resize(keep);
    return xml::write(doc);
}

void showMessage(QString const& headline, QString const& reason)
{
    if (!SaveXML::mainRef)
        return;
    auto* stage = SaveXML::mainRef->stage();
    if (!stage)
        return;
    // Above everything on the screen, and not in the main object's child
    // list, which the screens count by index. One message at a time.
    auto root = stage->root();
    for (int i = root->numChildren() - 1; i >= 0; --i)
        if (dynamic_cast<MessageBox*>(root->childAt(i).get()))
            root->removeChildAt(i);
    root->addChild(MessageBox::create(headline, reason));
}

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

// The title followed by ".xml", as a name that any file system takes and
// that shows in the dialogs' lists: a title that gives no name at all
// proposes the name a new book has.
QString proposedName()
{
    return rt::FileDialogs::safeFileName(CoverCreator::titleStr + QStringLiteral(".xml"), CoverCreator::defaultTitle());
}

void offer(std::string const& text)
{
    rt::FileDialogs::instance().save(qstr(text), proposedName(), saveFailed);
}

// A text from a child by position, of at most `limit` characters; `cut`
// tells whether it held more. A cut text ends as any text of a book file
// does, without white space, so that it is saved as it is shown.
QString textOf(xml::Element const& e, std::size_t i, int limit, bool* cut = nullptr)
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
        CurrentXML::currXML = coverDocument();
        offer(xml::write(*CurrentXML::currXML));
        return;
    }
    if (kind != QStringLiteral("page"))
        return;
    if (!CurrentXML::currXML)
        CurrentXML::currXML = coverDocument();
    auto pages = pagesElement();
    if (!pages) {
        saveFailed(QStringLiteral("The book could not be written out."));
        return;
    }
    auto& kids = CurrentXML::currXML->children;
    // Directly after "color", the root's child at position 2; older pages
    // elements move one place down.
    auto const at = std::min<std::ptrdiff_t>(3, std::ssize(kids));
    kids.insert(kids.begin() + at, std::move(*pages));
    auto text = fitForReading(*CurrentXML::currXML);
    if (!text) {
        // A file that could never be opened again is not offered, and the
        // document stays as it was before this save.
        CurrentXML::currXML->children.erase(CurrentXML::currXML->children.begin() + at);
        saveFailed(QStringLiteral("The book is too big to be opened again."));
        return;
    }
    offer(*text);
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
    rt::FileDialogs::instance().load(
        path, [](QByteArray const& content) { readfile(content); },
        [](QString const&) { s_readUnderway = false; });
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
    if (!doc)
        return;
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
            page->setChildMaker([pageEl = std::shared_ptr<xml::Element const>(doc, &pageEl), count, forEditing](rt::Container& c) {
                makeItems(c, *pageEl, count, forEditing);
            });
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
        if (!mainRef || !mainRef->showBook())
            return;
        rebuildPages(doc, true);
        tellStop(true);
    } else {
        bool const whole = rebuildPages(doc, false);
        if (whole && mainRef)
            mainRef->showBook();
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
