// SPDX-License-Identifier: MIT
#include "BookIdentity.h"

#include "CoverCreator.h"
#include "Icons/Text.h"
#include "PageEditor.h"
#include "codec/NumberFormat.h"

#include <QCryptographicHash>

namespace BookIdentity {

QUuid uuid()
{
    // Every field ends with a byte that no text holds, so that no two
    // books run together into the same bytes.
    QByteArray content;
    auto field = [&](QString const& s) {
        content += s.toUtf8();
        content += '\0';
    };
    auto number = [&](double v) { field(QString::fromStdString(xml::formatNumber(v))); };
    field(CoverCreator::titleStr);
    field(CoverCreator::authorStr);
    field(CoverCreator::colorStr);
    for (int n = 1; auto page = PageEditor::page(n); ++n) {
        field(QStringLiteral("page"));
        for (int c = 1; c < page->numChildren(); ++c) {
            auto const& item = page->childAt(c);
            if (auto const* t = dynamic_cast<Text const*>(item.get())) {
                field(QStringLiteral("Text"));
                field(t->text());
                continue;
            }
            field(item->name());
            for (double v : { item->x(), item->y(), item->scaleX(), item->scaleY(), item->rotation() })
                number(v);
        }
    }
    // A namespace of our own for the names of books.
    static QUuid const books(QStringLiteral("{5b0f3c1e-8e7a-4a63-9d55-2f6a1c0b7e41}"));
    return QUuid::createUuidV5(books, content);
}

}
