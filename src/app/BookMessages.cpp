// SPDX-License-Identifier: MIT
#include "BookMessages.h"

#include <QCoreApplication>

#include "book/BookLimits.h"
#include "runtime/Language.h"

namespace BookMessages {

// Gives a fragment with no capital or full stop, because stopped() sets it inside a sentence of
// its own. The number comes from BookLimits, so a changed limit changes the words with it.
QString limitText(ReadStop::Limit limit)
{
    using L = BookLimits;
    using Limit = ReadStop::Limit;
    switch (limit) {
    case Limit::Pages:
        return QCoreApplication::translate("BookMessages", "more than %1 pages").arg(L::maxPages);
    case Limit::Pictures:
        return QCoreApplication::translate("BookMessages", "more than %1 pictures on a page").arg(L::maxPicturesPerPage);
    case Limit::PageText:
        return QCoreApplication::translate("BookMessages", "a page text of more than %1 characters").arg(L::maxPageTextChars);
    case Limit::CoverField:
        return QCoreApplication::translate("BookMessages", "a cover field of more than %1 characters").arg(L::maxCoverFieldChars);
    case Limit::None:
        break;
    }
    return {};
}

// Gives nothing when no limit was passed, so a caller must test the result before showing it.
std::optional<Message> stopped(ReadStop const& stop, bool opened)
{
    using Limit = ReadStop::Limit;
    if (stop.limit == Limit::None)
        return std::nullopt;
    // The headline says whether the book opened; the reason says where it
    // went past which limit, in the words the tool uses too, short enough
    // for the message's one line.
    bool const onAPage = stop.limit == Limit::Pictures || stop.limit == Limit::PageText;
    QString const what = limitText(stop.limit);
    // The page goes in first and fills %1, then the phrase fills %2: a stop at the pictures of
    // page 12 gives "Page 12 has more than ... pictures on a page."
    QString const reason = onAPage ? QCoreApplication::translate("BookMessages", "Page %1 has %2.").arg(stop.page).arg(what)
                                   : QCoreApplication::translate("BookMessages", "It has %1.").arg(what);
    return Message { opened ? QCoreApplication::translate("BookMessages", "Part of this book is missing.")
                            : QCoreApplication::translate("BookMessages", "This book could not be opened."),
        reason };
}

Message saveFailed(SaveFailure const& failure)
{
    // Only TooBig has words of its own here; for any other cause the failure's own reason is shown
    // untranslated.
    QString const reason = failure.why == SaveFailure::Why::TooBig ? QCoreApplication::translate("BookMessages", "The book is too big to be opened again.") : failure.reason;
    return { QCoreApplication::translate("BookMessages", "Your book could not be saved."), reason };
}

namespace {

// The book reader's own words name the fault in the file's terms, in
// English; in another language the message says in its own words where it
// went wrong.
QString readerFault(QString const& reason)
{
    // `start` is matched against the reader's English and must keep step with its wording; `said`
    // is the key that translate() looks up below, since the NOOP macro only marks it for
    // translation.
    struct Kind {
        char const* start;
        char const* said;
    };
    Kind const kinds[] = {
        { "not well-formed at line ", QT_TRANSLATE_NOOP("BookMessages", "It is not written as a book is, at line %1.") },
        { "too big at line ", QT_TRANSLATE_NOOP("BookMessages", "It holds more than a book may, at line %1.") },
    };
    if (rt::Language::current() == QStringLiteral("en"))
        return reason;
    for (auto const& k : kinds) {
        QString const start = QString::fromLatin1(k.start);
        // Case must not count: refused() has already raised the first letter, so "not well-formed"
        // arrives as "Not well-formed".
        if (!reason.startsWith(start, Qt::CaseInsensitive))
            continue;
        QString const line = reason.mid(start.size()).section(u':', 0, 0);
        return QCoreApplication::translate("BookMessages", k.said).arg(line);
    }
    // A reason with no known opening is shown as it came.
    return reason;
}

}

Message refused(ReadRefusal const& refusal)
{
    QString const notABook = QCoreApplication::translate("BookMessages", "This file is not a book.");
    // A reason from the system or the reader begins in lower case.
    QString reason = refusal.reason;
    // An empty reason has no first character to change.
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    using Why = ReadRefusal::Why;
    switch (refusal.why) {
    case Why::Unreadable:
        return { QCoreApplication::translate("BookMessages", "This book could not be read."), reason };
    case Why::NotABook:
        break;
    case Why::NoColour:
        return { notABook, QCoreApplication::translate("BookMessages", "Its cover has no colour that books have.") };
    case Why::UnknownItem:
        // Takes the reason unraised, as it follows a colon, and puts it in last, so that a "%1"
        // within it is not filled with the page.
        return { QCoreApplication::translate("BookMessages", "This book could not be opened."), QCoreApplication::translate("BookMessages", "Page %1 holds something books do not: %2").arg(refusal.page).arg(refusal.reason) };
    }
    return { notABook, readerFault(reason) };
}

}
