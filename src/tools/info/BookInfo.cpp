// SPDX-License-Identifier: MIT
#include "tools/info/BookInfo.h"

#include "BookMessages.h"
#include "book/BookLimits.h"
#include "book/Catalog.h"
#include "codec/NumberFormat.h"
#include "codec/XmlReader.h"
#include "runtime/Rotation.h"
#include "save/BookFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <unordered_map>

namespace BookInfo {

namespace {

using L = BookLimits;

using L = BookLimits;

// The book file's form and how its values read: the app's own table.
using BookFormat::Field;
using BookFormat::numberOf;
using BookFormat::pagesAt;
using BookFormat::pictureFields;
using BookFormat::qstr;
using BookFormat::rotationAt;
using BookFormat::storyAt;
using BookFormat::storyTooLong;
using BookFormat::textFields;
using BookFormat::textOf;
constexpr std::size_t coverFields = std::size(BookFormat::coverFieldNames);

// The numbers an item made from `e` holds (a new one's, with no `e`). An
// item's setters keep a value equal to the one held, and its place is set
// as one, x and y together: that decides the sign of a zero.
std::vector<double> madeNumbers(std::span<Field const> fields, xml::Element const* e, bool rotation)
{
    std::vector<double> v(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto const& f = fields[i];
        double value = e ? numberOf(*e, i, f) : f.initial;
        if (rotation && i == rotationAt)
            value = rt::normalizedRotation(value);
        if (i >= 2 && value == f.initial)
            value = f.initial;
        v[i] = value;
    }
    if (v[0] == fields[0].initial && v[1] == fields[1].initial) {
        v[0] = fields[0].initial;
        v[1] = fields[1].initial;
    }
    return v;
}

Item newTextItem()
{
    return { QStringLiteral("Text"), madeNumbers(textFields, nullptr, false), storedText(QStringLiteral("\n\n\nYOUR TEXT HERE")) };
}

// What an item element makes, told from its name: for editing "Text" or
// an item name ("DogIcon"), for the reader also a name that is a picture
// with every "Icon" cut out.
struct Kind {
    enum What { None, TextItem, Picture } what { None };
    QString picture;
};
Kind kindOf(std::string const& name, bool forEditing)
{
    if (name == "Text")
        return { Kind::TextItem, {} };
    static std::unordered_map<std::string, QString> const itemNames = [] {
        std::unordered_map<std::string, QString> m;
        for (auto const& p : Catalog::pictureNames())
            m.emplace(Catalog::itemName(p).toStdString(), p);
        return m;
    }();
    if (auto it = itemNames.find(name); it != itemNames.end())
        return { Kind::Picture, it->second };
    if (forEditing)
        return {};
    QString const picture = Catalog::pictureOfItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (Catalog::isPicture(picture))
        return { Kind::Picture, picture };
    return {};
}

// The items of a page, as the app makes them: the first `count` item
// elements, then the text item brought to the bottom (or, for editing, a
// new one put there).
std::vector<Item> makeItems(xml::Element const& pageEl, std::size_t count, bool forEditing)
{
    std::vector<Item> items;
    items.reserve(std::min(count, pageEl.children.size()) + 1);
    for (std::size_t i = 0; i < count && i < pageEl.children.size(); ++i) {
        auto const& itemEl = pageEl.children[i];
        auto const kind = kindOf(itemEl.name, forEditing);
        if (kind.what == Kind::TextItem) {
            bool cut = false;
            items.push_back({ QStringLiteral("Text"), madeNumbers(textFields, forEditing ? &itemEl : nullptr, false),
                storedText(textOf(itemEl, storyAt, L::maxPageTextChars, &cut)) });
        } else if (kind.what == Kind::Picture) {
            items.push_back({ forEditing ? Catalog::itemName(kind.picture) : kind.picture, madeNumbers(pictureFields, &itemEl, true), {} });
        }
    }
    auto isText = [](Item const& i) { return i.kind == QStringLiteral("Text"); };
    if (items.empty() || isText(items[0]))
        return items;
    if (auto it = std::find_if(items.begin() + 1, items.end(), isText); it != items.end()) {
        Item text = std::move(*it);
        items.erase(it);
        items.insert(items.begin(), std::move(text));
    } else if (forEditing) {
        items.insert(items.begin(), newTextItem());
    }
    return items;
}

// The pages of the newest "pages" element, up to the first item that
// cannot be made or that goes past a limit; false if it stopped.
bool rebuild(xml::Element const& root, bool forEditing, std::vector<std::optional<std::vector<Item>>>& pages, std::optional<ReadStop>& stop)
{
    using Limit = ReadStop::Limit;
    auto const* pagesEl = root.child(pagesAt);
    if (!pagesEl)
        return true;
    int k = 0;
    for (auto const& pageEl : pagesEl->children) {
        if (++k > L::maxPages) {
            stop = ReadStop { k, qstr(pageEl.name), Limit::Pages };
            return false;
        }
        std::size_t count = 0;
        int pictures = 0;
        std::optional<ReadStop> here;
        for (auto const& itemEl : pageEl.children) {
            auto const what = kindOf(itemEl.name, forEditing).what;
            if (what == Kind::None) {
                here = ReadStop { k, qstr(itemEl.name) };
                break;
            }
            if (what == Kind::Picture && ++pictures > L::maxPicturesPerPage) {
                here = ReadStop { k, qstr(itemEl.name), Limit::Pictures };
                break;
            }
            ++count;
            if (what == Kind::TextItem && storyTooLong(itemEl)) {
                here = ReadStop { k, qstr(itemEl.name), Limit::PageText };
                break;
            }
        }
        if (count > 0) {
            if (pages.size() <= static_cast<std::size_t>(k))
                pages.resize(static_cast<std::size_t>(k) + 1);
            pages[static_cast<std::size_t>(k)] = makeItems(pageEl, count, forEditing);
        }
        if (here) {
            stop = here;
            return false;
        }
    }
    return true;
}

class Json {
public:
    void raw(std::string_view s) { m_out += s; }
    void number(double v) { m_out += xml::formatNumber(v); }
    void string(QString const& s)
    {
        m_out += '"';
        QByteArray const bytes = s.toUtf8();
        for (char c : bytes) {
            auto const u = static_cast<unsigned char>(c);
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", u);
                    m_out += buf;
                } else {
                    m_out += c;
                }
            }
        }
        m_out += '"';
    }
    void key(std::string_view k)
    {
        m_out += '"';
        m_out += k;
        m_out += "\": ";
    }
    std::string take() { return std::move(m_out); }

private:
    std::string m_out;
};

}

QString storedText(QString const& text)
{
    // What a text field's document makes of a text set on it: CR LF, a lone
    // CR, LF, and the paragraph, line and frame separators each end a line.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t const c = text[i].unicode();
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u'\n';
        } else if (c == 0x2028 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1) {
            out += u'\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<Report> read(QByteArray const& content, QString const& mode, QString* refusal)
{
    auto parsed = xml::parse(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    if (!parsed) {
        if (refusal)
            *refusal = qstr(parsed.error);
        return std::nullopt;
    }
    xml::Element const& root = *parsed.root;
    bool const forEditing = mode != QStringLiteral("read");
    Report r;
    r.mode = mode;
    // The book state as a flow starts it: page 1 there, and empty.
    std::vector<std::optional<std::vector<Item>>> pages(2);
    pages[1].emplace();
    auto finish = [&] {
        for (std::size_t n = 1; n < pages.size(); ++n)
            if (pages[n])
                r.pages.push_back({ static_cast<int>(n), std::move(*pages[n]) });
        return r;
    };

    QString* const fields[] = { &r.title, &r.author, &r.colour };
    for (std::size_t i = 0; i < coverFields; ++i) {
        bool cut = false;
        *fields[i] = textOf(root, i, L::maxCoverFieldChars, &cut);
        if (cut) {
            r.stop = ReadStop { 0, qstr(root.child(i)->name), ReadStop::Limit::CoverField };
            return finish();
        }
    }
    bool const shows = Catalog::colour(r.colour).has_value();
    if (forEditing) {
        // The cover comes first; a cover that cannot be shown ends the read
        // before any page is rebuilt.
        if (!shows)
            return finish();
        r.opens = true;
        rebuild(root, true, pages, r.stop);
        // Page 1 always has its text item in the editor.
        if (pages[1]->empty())
            pages[1]->push_back(newTextItem());
    } else {
        bool const whole = rebuild(root, false, pages, r.stop);
        r.opens = whole && shows;
    }
    return finish();
}

std::string toJson(Report const& report)
{
    Json j;
    j.raw("{");
    j.key("mode");
    j.string(report.mode);
    j.raw(", ");
    j.key("title");
    j.string(report.title);
    j.raw(", ");
    j.key("author");
    j.string(report.author);
    j.raw(", ");
    j.key("color");
    j.string(report.colour);
    j.raw(", ");
    j.key("opens");
    j.raw(report.opens ? "true" : "false");
    j.raw(", ");
    j.key("pages");
    j.raw("[");
    static constexpr std::string_view textNames[] = { "x", "y" };
    static constexpr std::string_view pictureNames[] = { "x", "y", "scaleX", "scaleY", "rotation" };
    bool firstPage = true;
    for (auto const& page : report.pages) {
        j.raw(firstPage ? "{" : ", {");
        firstPage = false;
        j.key("number");
        j.number(page.number);
        j.raw(", ");
        j.key("items");
        j.raw("[");
        bool firstItem = true;
        for (auto const& item : page.items) {
            j.raw(firstItem ? "{" : ", {");
            firstItem = false;
            j.key("kind");
            j.string(item.kind);
            bool const text = item.kind == QStringLiteral("Text");
            std::span<std::string_view const> names = text ? std::span<std::string_view const>(textNames) : std::span<std::string_view const>(pictureNames);
            for (std::size_t i = 0; i < names.size() && i < item.numbers.size(); ++i) {
                j.raw(", ");
                j.key(names[i]);
                j.number(item.numbers[i]);
            }
            if (text) {
                j.raw(", ");
                j.key("text");
                j.string(item.text);
            }
            j.raw("}");
        }
        j.raw("]}");
    }
    j.raw("], ");
    j.key("stopped");
    if (auto const& stop = report.stop) {
        j.raw("{");
        j.key("page");
        j.number(stop->page);
        j.raw(", ");
        j.key("element");
        j.string(stop->element);
        if (stop->limit != ReadStop::Limit::None) {
            j.raw(", ");
            j.key("limit");
            j.string(BookMessages::limitText(stop->limit));
        }
        j.raw("}");
    } else {
        j.raw("null");
    }
    j.raw("}\n");
    return j.take();
}

}
