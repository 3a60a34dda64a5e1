// SPDX-License-Identifier: MIT
#include "save/SaveXML.h"

#include "CoverCreator.h"
#include "Fablewick.h"
#include "Icons/Items.h"
#include "Icons/PictureIcon.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "art/MessageBox.h"
#include "runtime/FileDialogs.h"
#include "runtime/Stage.h"
#include "save/CurrentXML.h"
#include "save/NumberFormat.h"
#include "save/XmlReader.h"
#include "save/XmlWriter.h"

#include <algorithm>
#include <cmath>

Fablewick* SaveXML::mainRef = nullptr;
QString SaveXML::loadType;
std::shared_ptr<xml::Element const> SaveXML::my_xmlL;
std::optional<SaveXML::Stop> SaveXML::lastStop;

namespace {

bool s_readUnderway = false;

// Ends the read under way when it goes out of scope, on every way out of
// a read step, a thrown bad_alloc from a huge file included.
struct ReadEnds {
    ~ReadEnds() { s_readUnderway = false; }
};

QString qstr(std::string const& s)
{
    return QString::fromStdString(s);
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

xml::Element numberElement(std::string name, double v)
{
    return textElement(std::move(name), xml::formatNumber(v));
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

// The "pages" element of the page list: every page with more than its
// background, named by its number, and in it every child from index 1 up
// in stacking order under its iconName.
xml::Element pagesElement()
{
    xml::Element pagesEl { "pages", {}, {} };
    int const count = static_cast<int>(PageEditor::pages.size());
    for (int i = 1; i < count; ++i) {
        auto const& page = PageEditor::pages[static_cast<std::size_t>(i)];
        if (!page || page->numChildren() <= 1)
            continue;
        xml::Element pageEl { std::to_string(i), {}, {} };
        pageEl.children.reserve(static_cast<std::size_t>(page->numChildren() - 1));
        for (int c = 1; c < page->numChildren(); ++c) {
            auto const& child = page->childAt(c);
            if (auto* t = dynamic_cast<Text*>(child.get())) {
                xml::Element e { "Text", {}, {} };
                e.children.reserve(3);
                e.children.push_back(numberElement("x", t->x()));
                e.children.push_back(numberElement("y", t->y()));
                e.children.push_back(textElement("text", bookText(t->text())));
                pageEl.children.push_back(std::move(e));
            } else if (auto* p = dynamic_cast<PictureIcon*>(child.get())) {
                xml::Element e { p->iconName().toStdString(), {}, {} };
                e.children.reserve(5);
                e.children.push_back(numberElement("x", p->x()));
                e.children.push_back(numberElement("y", p->y()));
                e.children.push_back(numberElement("scaleX", p->scaleX()));
                e.children.push_back(numberElement("scaleY", p->scaleY()));
                e.children.push_back(numberElement("rotation", p->rotation()));
                pageEl.children.push_back(std::move(e));
            }
            // Pages in the editor hold nothing else; anything that is not an
            // item has no name in the format and is not written.
        }
        pagesEl.children.push_back(std::move(pageEl));
    }
    return pagesEl;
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

void showMessage(QString const& reason)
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
    root->addChild(MessageBox::create(QStringLiteral("Your book could not be saved."), reason));
}

void offer(std::string const& text)
{
    rt::FileDialogs::instance().save(qstr(text), CoverCreator::titleStr + QStringLiteral(".xml"), showMessage);
}

QString textOf(xml::Element const& e, std::size_t i)
{
    auto const* c = e.child(i);
    return c ? qstr(c->text) : QString();
}

// A number from a child by position. A missing child, or a text that is
// not a finite number, gives `fallback`, so the item stays on its page and
// usable; a finite number beyond `limit` is brought back to it.
double numberOf(xml::Element const& e, std::size_t i, double fallback, double limit)
{
    auto const* c = e.child(i);
    if (!c)
        return fallback;
    auto v = xml::parseNumber(c->text);
    if (!v || !std::isfinite(*v))
        return fallback;
    return std::clamp(*v, -limit, limit);
}

void placeItem(rt::DisplayObject& item, xml::Element const& e, bool withScale)
{
    item.setPosition(numberOf(e, 0, 0, SaveXML::MaxCoordinate), numberOf(e, 1, 0, SaveXML::MaxCoordinate));
    if (!withScale)
        return;
    item.setScaleX(numberOf(e, 2, 1, SaveXML::MaxScale));
    item.setScaleY(numberOf(e, 3, 1, SaveXML::MaxScale));
    item.setRotation(numberOf(e, 4, 0, 1e9));
}

// Rebuilds pages from the newest "pages" element, the page element at
// position k − 1 being page k. False if it stopped on an item element
// outside the closed tables; what was made before it stays.
bool rebuildPages(xml::Element const& root, bool forEditing)
{
    auto const* pagesEl = root.child(3);
    if (!pagesEl)
        return true;
    int k = 0;
    for (auto const& pageEl : pagesEl->children) {
        ++k;
        PagePicPtr page;
        for (auto const& itemEl : pageEl.children) {
            QString const name = qstr(itemEl.name);
            rt::DisplayObjectPtr item;
            if (forEditing) {
                item = Items::makeItem(name);
                if (auto* t = dynamic_cast<Text*>(item.get())) {
                    placeItem(*t, itemEl, false);
                    t->setText(textOf(itemEl, 2));
                } else if (item) {
                    placeItem(*item, itemEl, true);
                }
            } else if (name == QStringLiteral("Text")) {
                // The reader shows the text in a place of its own, so the
                // text item keeps its default place.
                auto t = Text::create();
                t->setText(textOf(itemEl, 2));
                item = t;
            } else {
                QString picture = name;
                picture.remove(QStringLiteral("Icon"));
                item = Items::makeReadOnlyPicture(picture);
                if (item)
                    placeItem(*item, itemEl, true);
            }
            if (!item) {
                SaveXML::lastStop = SaveXML::Stop { k, name };
                return false;
            }
            // A page element without items makes no page, so its number
            // stays a gap; a page is made with its first item.
            if (!page) {
                page = PageEditor::page(k);
                if (!page) {
                    page = PagePic::create();
                    page->setPosition(PageEditor::PageX, PageEditor::PageY);
                    PageEditor::setPage(k, page);
                }
            }
            page->addChild(item);
        }
    }
    return true;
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
    return qstr(xml::write(pagesElement()));
}

void SaveXML::writeXML(QString const& kind)
{
    // The element trees are built directly rather than written and parsed
    // again: they hold the same trimmed texts, and a large book would
    // otherwise be refused by the reader's limits on the way in.
    if (kind == QStringLiteral("cover")) {
        CurrentXML::currXML = coverDocument();
        offer(xml::write(*CurrentXML::currXML));
        return;
    }
    if (kind != QStringLiteral("page"))
        return;
    if (!CurrentXML::currXML)
        CurrentXML::currXML = coverDocument();
    auto& kids = CurrentXML::currXML->children;
    // Directly after "color", the root's child at position 2; older pages
    // elements move one place down.
    auto const at = std::min<std::ptrdiff_t>(3, std::ssize(kids));
    kids.insert(kids.begin() + at, pagesElement());
    auto text = fitForReading(*CurrentXML::currXML);
    if (!text) {
        // A file that could never be opened again is not offered, and the
        // document stays as it was before this save.
        CurrentXML::currXML->children.erase(CurrentXML::currXML->children.begin() + at);
        showMessage(QStringLiteral("The book is too big to be opened again."));
        return;
    }
    offer(*text);
}

void SaveXML::readXML(QString const& mode)
{
    loadType = mode;
    rt::FileDialogs::instance().browse({ QStringLiteral("xml"), QStringLiteral("*.xml") }, [](QString const& path) { loadfile(path); });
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
    auto doc = parseBook(content);
    if (!doc)
        return;
    my_xmlL = std::make_shared<xml::Element const>(std::move(*doc));
    setupBook();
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
    CoverCreator::titleStr = textOf(root, 0);
    CoverCreator::authorStr = textOf(root, 1);
    CoverCreator::colorStr = textOf(root, 2);

    if (loadType == QStringLiteral("cover")) {
        // The cover preview comes first; a cover that cannot be shown ends
        // the read before any page is rebuilt.
        if (!mainRef || !mainRef->showBook())
            return;
        rebuildPages(root, true);
        // Also when the rebuild stopped early: the editor counts on page 1
        // having its text item at index 1.
        auto page1 = PageEditor::page(1);
        if (!page1) {
            page1 = PagePic::create();
            page1->setPosition(PageEditor::PageX, PageEditor::PageY);
            PageEditor::setPage(1, page1);
        }
        if (page1->numChildren() == 1)
            page1->addChildAt(Text::create(), 1);
        // A file from elsewhere may hold a page of pictures without a text
        // element; the editor counts on a text item at index 1 of every page
        // (the modifiers and Page next skip it), so such a page gets one.
        // One listed after the pictures comes down to index 1 instead.
        for (int k = 1; k < static_cast<int>(PageEditor::pages.size()); ++k) {
            auto page = PageEditor::page(k);
            if (!page || page->numChildren() < 2 || dynamic_cast<Text*>(page->childAt(1).get()))
                continue;
            rt::DisplayObjectPtr text;
            for (int i = 2; i < page->numChildren() && !text; ++i)
                if (dynamic_cast<Text*>(page->childAt(i).get()))
                    text = page->childAt(i);
            if (text)
                page->setChildIndex(text, 1);
            else
                page->addChildAt(Text::create(), 1);
        }
    } else {
        if (rebuildPages(root, false) && mainRef)
            mainRef->showBook();
    }
}
