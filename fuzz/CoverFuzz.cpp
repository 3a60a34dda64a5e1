// SPDX-License-Identifier: MIT
// Feeds the shelf's cover reader bytes from anywhere. It must never crash;
// a whole file never needs more; the first bytes of a file give the cover
// that the whole file gives, or ask for more; and a file that the book
// reader reads whole gives the same three cover lines, if its colour is one
// of the six, as the reader finds in it.
#include "book/Catalog.h"
#include "codec/XmlReader.h"
#include "save/CoverPeek.h"

#include <QString>
#include <QStringDecoder>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void failure(char const* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

QString decoded(std::string const& s)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

bool same(CoverPeek::Cover const& a, CoverPeek::Cover const& b)
{
    return a.title == b.title && a.author == b.author && a.colour == b.colour;
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    QByteArrayView const bytes(reinterpret_cast<char const*>(data), static_cast<qsizetype>(size));
    using Peeked = CoverPeek::Peeked;
    CoverPeek::Cover whole;
    Peeked const all = CoverPeek::peek(bytes, true, &whole);
    if (all == Peeked::NeedMore)
        failure("a whole file asked for more");
    // The first bytes, cut anywhere, agree with the whole.
    for (qsizetype cut : { size / 3, size / 2, size - size / 5 }) {
        CoverPeek::Cover part;
        Peeked const p = CoverPeek::peek(bytes.first(static_cast<qsizetype>(cut)), false, &part);
        if (p == Peeked::Cover && (all != Peeked::Cover || !same(part, whole)))
            failure("the first bytes gave another cover than the whole file");
    }
    auto const parsed = xml::parse(std::string_view(bytes.data(), size));
    if (parsed && parsed.root->numChildren() >= 3) {
        QString const colour = decoded(parsed.root->child(2)->text);
        bool const fits = decoded(parsed.root->child(0)->text).size() <= 1000 && decoded(parsed.root->child(1)->text).size() <= 1000;
        if (Catalog::colour(colour) && fits) {
            if (all != Peeked::Cover)
                failure("a book that the reader reads whole has no cover");
            if (whole.title != decoded(parsed.root->child(0)->text) || whole.author != decoded(parsed.root->child(1)->text) || whole.colour != colour)
                failure("the cover differs from the book's");
        }
    }
    return 0;
}
