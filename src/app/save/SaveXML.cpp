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

Fablewick* SaveXML::mainRef = nullptr;
QString SaveXML::loadType;
std::optional<xml::Element> SaveXML::my_xmlL;
std::optional<SaveXML::Stop> SaveXML::lastStop;

namespace {

bool s_readUnderway = false;

std::string utf8(QString const& s)
{
    return s.toStdString();
}

QString qstr(std::string const& s)
{
    return QString::fromStdString(s);
}

xml::Element textElement(std::string name, std::string text)
{
    return xml::Element { std::move(name), std::move(text), {} };
}

xml::Element numberElement(std::string name, double v)
{
    return textElement(std::move(name), xml::formatNumber(v));
}

QString textOf(xml::Element const& e, std::size_t i)
{
    auto const* c = e.child(i);
    return c ? qstr(c->text) : QString();
}

// A number from a child by position; a value that is not a finite number
// gives `fallback`, so the item stays on its page and usable.
double numberOf(xml::Element const& e, std::size_t i, double fallback)
{
    auto const* c = e.child(i);
    if (!c)
        return fallback;
    auto v = xml::parseNumber(c->text);
    return v ? *v : fallback;
}

// Where to report a failed write: above everything on the screen, without
// touching the main object's child list, which the screens count on.
void reportSaveFailure(QString const& reason)
{
    if (!SaveXML::mainRef)
        return;
    auto* stage = SaveXML::mainRef->stage();
    if (!stage)
        return;
    stage->root()->addChild(MessageBox::create(QStringLiteral("Your book could not be saved."), reason));
}

void offer(xml::Element const& doc)
{
    QString text = qstr(xml::write(doc));
    rt::FileDialogs::instance().save(text, CoverCreator::titleStr + QStringLiteral(".xml"), reportSaveFailure);
}

// Rebuilds pages from the newest "pages" element; false if it stopped on
// an item element outside the closed tables.
bool rebuildPages(xml::Element const& root, bool forEditing)
{
    SaveXML::lastStop.reset();
    auto const* pagesEl = root.child(3);
    if (!pagesEl)
        return true;
    int k = 0;
    for (auto const& pageEl : pagesEl->children) {
        ++k;
        for (auto const& itemEl : pageEl.children) {
            if (!PageEditor::page(k)) {
                auto p = PagePic::create();
                p->setPosition(PageEditor::PageX, PageEditor::PageY);
                PageEditor::setPage(k, p);
            }
            QString name = qstr(itemEl.name);
            rt::DisplayObjectPtr item;
            if (forEditing) {
                item = Items::makeItem(name);
                if (auto* t = dynamic_cast<Text*>(item.get())) {
                    t->setPosition(numberOf(itemEl, 0, 0), numberOf(itemEl, 1, 0));
                    t->setText(textOf(itemEl, 2));
                } else if (item) {
                    item->setPosition(numberOf(itemEl, 0, 0), numberOf(itemEl, 1, 0));
                    item->setScaleX(numberOf(itemEl, 2, 1));
                    item->setScaleY(numberOf(itemEl, 3, 1));
                    item->setRotation(numberOf(itemEl, 4, 0));
                }
            } else if (name == QStringLiteral("Text")) {
                auto t = Text::create();
                t->setText(textOf(itemEl, 2));
                item = t;
            } else {
                QString picture = name;
                picture.remove(QStringLiteral("Icon"));
                item = Items::makeReadOnlyPicture(picture);
                if (item) {
                    item->setPosition(numberOf(itemEl, 0, 0), numberOf(itemEl, 1, 0));
                    item->setScaleX(numberOf(itemEl, 2, 1));
                    item->setScaleY(numberOf(itemEl, 3, 1));
                    item->setRotation(numberOf(itemEl, 4, 0));
                }
            }
            if (!item) {
                SaveXML::lastStop = SaveXML::Stop { k, name };
                return false;
            }
            PageEditor::page(k)->addChild(item);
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
    xml::Element book { "book", {}, {} };
    book.children.push_back(textElement("title", utf8(CoverCreator::titleStr)));
    book.children.push_back(textElement("author", utf8(CoverCreator::authorStr)));
    book.children.push_back(textElement("color", utf8(CoverCreator::colorStr)));
    return qstr(xml::write(book));
}

QString SaveXML::pageSetup()
{
    xml::Element pagesEl { "pages", {}, {} };
    for (int i = 1; i < static_cast<int>(PageEditor::pages.size()); ++i) {
        auto page = PageEditor::page(i);
        if (!page || page->numChildren() <= 1)
            continue;
        xml::Element pageEl { std::to_string(i), {}, {} };
        for (int c = 1; c < page->numChildren(); ++c) {
            auto child = page->childAt(c);
            if (auto* t = dynamic_cast<Text*>(child.get())) {
                xml::Element e { "Text", {}, {} };
                e.children.push_back(numberElement("x", t->x()));
                e.children.push_back(numberElement("y", t->y()));
                e.children.push_back(textElement("text", utf8(t->text())));
                pageEl.children.push_back(std::move(e));
            } else if (auto* p = dynamic_cast<PictureIcon*>(child.get())) {
                xml::Element e { utf8(p->iconName()), {}, {} };
                e.children.push_back(numberElement("x", p->x()));
                e.children.push_back(numberElement("y", p->y()));
                e.children.push_back(numberElement("scaleX", p->scaleX()));
                e.children.push_back(numberElement("scaleY", p->scaleY()));
                e.children.push_back(numberElement("rotation", p->rotation()));
                pageEl.children.push_back(std::move(e));
            }
        }
        pagesEl.children.push_back(std::move(pageEl));
    }
    return qstr(xml::write(pagesEl));
}

void SaveXML::writeXML(QString const& kind)
{
    if (kind == QStringLiteral("cover")) {
        CurrentXML::currXML = parseBook(coverSetup().toUtf8());
        if (CurrentXML::currXML)
            offer(*CurrentXML::currXML);
        return;
    }
    if (kind != QStringLiteral("page"))
        return;
    auto pagesEl = parseBook(pageSetup().toUtf8());
    if (!pagesEl)
        return;
    if (!CurrentXML::currXML)
        CurrentXML::currXML = parseBook(coverSetup().toUtf8());
    auto& kids = CurrentXML::currXML->children;
    auto at = kids.begin();
    for (auto it = kids.begin(); it != kids.end(); ++it)
        if (it->name == "color") {
            at = it + 1;
            break;
        }
    if (at == kids.begin())
        at = kids.begin() + std::min<std::ptrdiff_t>(3, std::ssize(kids));
    kids.insert(at, std::move(*pagesEl));
    offer(*CurrentXML::currXML);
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

std::optional<xml::Element> SaveXML::parseBook(QByteArray const& content, QString* error)
{
    auto result = xml::parse(std::string_view(content.constData(), static_cast<size_t>(content.size())));
    if (!result) {
        if (error)
            *error = qstr(result.error);
        return std::nullopt;
    }
    return std::move(result.root);
}

void SaveXML::readfile(QByteArray const& content)
{
    auto doc = parseBook(content);
    if (!doc) {
        s_readUnderway = false;
        return;
    }
    my_xmlL = std::move(doc);
    setupBook();
    s_readUnderway = false;
}

void SaveXML::setupBook()
{
    if (!my_xmlL)
        return;
    // Keep the document alive and unchanged while the book is rebuilt.
    xml::Element const root = *my_xmlL;
    CoverCreator::titleStr = textOf(root, 0);
    CoverCreator::authorStr = textOf(root, 1);
    CoverCreator::colorStr = textOf(root, 2);

    if (loadType == QStringLiteral("cover")) {
        // The cover preview comes first; a cover that cannot be shown ends
        // the read before any page is rebuilt.
        if (!mainRef || !mainRef->showBook())
            return;
        rebuildPages(root, true);
        auto page1 = PageEditor::page(1);
        if (page1 && page1->numChildren() == 1)
            page1->addChildAt(Text::create(), 1);
    } else {
        if (rebuildPages(root, false) && mainRef)
            mainRef->showBook();
    }
}
