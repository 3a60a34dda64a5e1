// SPDX-License-Identifier: MIT
#include "runtime/TextField.h"

#include "runtime/ColourGlyphs.h"
#include "runtime/Fonts.h"
#include "runtime/Stage.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <mutex>

namespace rt {

namespace {

// The text's inset from each side of the box, as classic text fields have it.
constexpr double Inset = 2;
constexpr double CaretWidth = 2;

QColor selectionColour()
{
    return QColor(0xb3, 0xd7, 0xff);
}

QString withUnixBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// QTextDocument keeps paragraphs apart with U+2029; the field's text uses "\n".
QString withNewlines(QString text)
{
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}


bool isPrintable(QString const& text)
{
    if (text.isEmpty())
        return false;
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

}

std::shared_ptr<TextField> TextField::create()
{
    return std::shared_ptr<TextField>(new TextField);
}

TextField::TextField()
    : m_doc(std::make_unique<QTextDocument>())
{
    m_doc->setDocumentMargin(Inset);
    // Layout in design units, so that lines break alike at every scale.
    m_doc->setUseDesignMetrics(true);
    m_doc->setUndoRedoEnabled(true);
    m_cursor = std::make_unique<QTextCursor>(m_doc.get());
    applyFormat();
}

TextField::~TextField() = default;

QString TextField::text() const
{
    return withNewlines(m_doc->toRawText());
}

QString TextField::storedForm(QString const& text)
{
    // Printable ASCII goes through a document as it is.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; }))
        return text;
    // Made once and kept to the end: a document of its own goes through
    // what a field's does. A long book is written on more than one thread.
    static auto* const doc = new QTextDocument;
    static std::mutex one;
    std::lock_guard const held(one);
    doc->setPlainText(withUnixBreaks(text));
    QString stored = withNewlines(doc->toRawText());
    doc->clear();
    return stored;
}

void TextField::setText(QString const& text)
{
    clearPreedit();
    m_selecting = false;
    coverLetters(text);
    // Replaces the undo history too: what the program sets is not the
    // user's to take back.
    m_doc->setPlainText(withUnixBreaks(text));
    applyParagraphFormat(true);
    m_cursor->movePosition(QTextCursor::End);
    m_scroll = {};
    relayout();
    if (hasFocus())
        ensureCaretVisible();
    invalidate();
}

AccessibleRole TextField::defaultAccessibleRole() const
{
    if (m_type == Type::Input)
        return AccessibleRole::EditableText;
    return m_doc->isEmpty() ? AccessibleRole::None : AccessibleRole::StaticText;
}

QString TextField::defaultAccessibleName() const
{
    return m_type == Type::Input ? QString() : text();
}

void TextField::setType(Type t)
{
    if (t == m_type)
        return;
    m_type = t;
    if (t != Type::Input && hasFocus())
        stage()->setFocus(nullptr);
    invalidate();
}

void TextField::setMultiline(bool m)
{
    m_multiline = m;
}

void TextField::setWordWrap(bool w)
{
    if (w == m_wordWrap)
        return;
    m_wordWrap = w;
    applyFormat();
    invalidate();
}

void TextField::setSize(double width, double height)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == m_width && height == m_height)
        return;
    invalidate();
    m_width = width;
    m_height = height;
    relayout();
    clampScroll();
    invalidate();
}

void TextField::setDefaultTextFormat(TextFormat const& format)
{
    m_format = format;
    applyFormat();
    // Text set smaller may need no scrolling any more.
    clampScroll();
    invalidate();
}

void TextField::setFontSource(FontSource s)
{
    if (s == m_fontSource)
        return;
    m_fontSource = s;
    applyFormat();
    invalidate();
}

void TextField::setBorder(bool on, QColor colour)
{
    m_border = on;
    m_borderColour = colour;
    invalidate();
}

void TextField::setBackground(bool on, QColor colour)
{
    m_background = on;
    m_backgroundColour = colour;
    invalidate();
}

int TextField::caretPosition() const
{
    return m_cursor->position();
}

void TextField::setSelection(int anchor, int position)
{
    int end = m_doc->characterCount() - 1;
    m_cursor->setPosition(std::clamp(anchor, 0, end));
    m_cursor->setPosition(std::clamp(position, 0, end), QTextCursor::KeepAnchor);
    ensureCaretVisible();
    invalidate();
}

QString TextField::selectedText() const
{
    return withNewlines(m_cursor->selectedText());
}

void TextField::coverLetters(QStringView text)
{
    if (Fonts::coverLetters(text, m_format, m_fontSource))
        m_doc->setDefaultFont(Fonts::font(m_format, m_fontSource));
}

void TextField::applyFormat()
{
    (void)Fonts::coverLetters(m_doc->toRawText(), m_format, m_fontSource);
    m_doc->setDefaultFont(Fonts::font(m_format, m_fontSource));
    QTextOption option = m_doc->defaultTextOption();
    option.setAlignment(paragraphFormat(m_format).alignment());
    option.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_doc->setDefaultTextOption(option);
    applyParagraphFormat(false);
    relayout();
}

void TextField::applyParagraphFormat(bool force)
{
    QTextBlockFormat want = paragraphFormat(m_format);
    // Paragraphs that the user makes inherit the format of the one they
    // split from, so the first paragraph speaks for all of them.
    if (!force && m_doc->begin().blockFormat() == want)
        return;
    // The field's look is not the user's edit: keep it out of the undo
    // history (turning undo off and on again empties that history).
    m_doc->setUndoRedoEnabled(false);
    QTextCursor all(m_doc.get());
    all.select(QTextCursor::Document);
    all.setBlockFormat(want);
    m_doc->setUndoRedoEnabled(true);
}

void TextField::relayout()
{
    m_layoutPending = true;
}

void TextField::ensureLayout() const
{
    if (!m_layoutPending)
        return;
    m_layoutPending = false;
    // The box is the page; the document margin insets the text from it.
    if (m_wordWrap) {
        m_doc->setTextWidth(m_width);
        finishLayout();
        return;
    }
    // Unwrapped, a line longer than the box is laid out in full and flush
    // with its start, so that scrolling reaches all of it; centred text that
    // overflows would otherwise begin left of the box, out of reach. The
    // ideal width (the widest line, both margins counted) does not depend on
    // the page width here, so the page changes only when the widest line
    // crosses the box.
    double page = std::max(m_width, m_doc->idealWidth());
    if (m_doc->textWidth() != page)
        m_doc->setTextWidth(page);
    finishLayout();
}

void TextField::finishLayout() const
{
    // Painting must find the layout done; Qt lays out long documents bit by
    // bit on a timer unless asked for the whole size.
    (void)m_doc->documentLayout()->documentSize();
}

QRectF TextField::caretRect() const
{
    ensureLayout();
    int pos = std::clamp(m_cursor->position(), 0, m_doc->characterCount() - 1);
    QTextBlock block = m_doc->findBlock(pos);
    QFontMetricsF metrics(m_doc->defaultFont());
    if (!block.isValid())
        return QRectF(Inset - CaretWidth / 2, Inset, CaretWidth, metrics.height());
    // Asking for the block's box lays the document out up to it.
    QRectF blockBox = m_doc->documentLayout()->blockBoundingRect(block);
    QTextLayout* layout = block.layout();
    int inBlock = pos - block.position();
    if (!m_preedit.isEmpty() && block.blockNumber() == m_preeditBlock)
        inBlock += m_preeditCursor;
    QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
    if (!line.isValid() && layout && layout->lineCount() > 0)
        line = layout->lineAt(layout->lineCount() - 1);
    if (!line.isValid())
        return QRectF(blockBox.left() + Inset - CaretWidth / 2, blockBox.top(), CaretWidth, metrics.height());
    double x = layout->position().x() + line.cursorToX(inBlock);
    double y = layout->position().y() + line.y();
    return QRectF(x - CaretWidth / 2, y, CaretWidth, line.height());
}

int TextField::positionAt(QPointF local) const
{
    ensureLayout();
    QPointF p = local + m_scroll;
    int end = m_doc->characterCount() - 1;
    int pos = m_doc->documentLayout()->hitTest(p, Qt::FuzzyHit);
    if (pos < 0)
        pos = p.y() > m_doc->size().height() / 2 ? end : 0;
    // The text may have changed since the point was taken (a focusIn
    // handler may have emptied it): never hand the cursor a position past it.
    return std::clamp(pos, 0, end);
}

void TextField::placeCaret(QPointF local, bool extend)
{
    m_cursor->setPosition(positionAt(local), extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
}

void TextField::clampScroll()
{
    // Nothing to clamp at the origin, and no reason to lay out for it.
    if (m_scroll.isNull())
        return;
    ensureLayout();
    QSizeF doc = m_doc->size();
    m_scroll.setX(std::clamp(m_scroll.x(), 0.0, std::max(0.0, doc.width() - m_width)));
    m_scroll.setY(std::clamp(m_scroll.y(), 0.0, std::max(0.0, doc.height() - m_height)));
}

void TextField::ensureCaretVisible()
{
    QRectF caret = caretRect();
    // The far edge first, then the near one, so that a caret taller or
    // wider than the box shows its start.
    if (caret.right() + Inset > m_scroll.x() + m_width)
        m_scroll.setX(caret.right() + Inset - m_width);
    if (caret.left() - Inset < m_scroll.x())
        m_scroll.setX(caret.left() - Inset);
    if (caret.bottom() + Inset > m_scroll.y() + m_height)
        m_scroll.setY(caret.bottom() + Inset - m_height);
    if (caret.top() - Inset < m_scroll.y())
        m_scroll.setY(caret.top() - Inset);
    clampScroll();
}

void TextField::notifyInputMethod() const
{
    // The window answers the input method's queries for the focused field;
    // tell it that the caret or the text around it moved.
    if (!hasFocus())
        return;
    if (auto* im = qGuiApp ? QGuiApplication::inputMethod() : nullptr)
        im->update(Qt::ImQueryInput);
}

void TextField::clearPreedit()
{
    if (m_preeditBlock >= 0) {
        QTextBlock block = m_doc->findBlockByNumber(m_preeditBlock);
        if (block.isValid() && block.layout()) {
            // The document passes a layout's change on to its own layout
            // only when an edit block ends.
            m_cursor->beginEditBlock();
            block.layout()->setPreeditArea(-1, QString());
            block.layout()->clearFormats();
            m_cursor->endEditBlock();
        }
    }
    m_preedit.clear();
    m_preeditBlock = -1;
    m_preeditCursor = 0;
    m_preeditHidesCaret = false;
}

void TextField::finishEdit(QString const& before, bool relayoutAlways)
{
    bool textChanged = text() != before;
    if (textChanged || relayoutAlways)
        relayout();
    ensureCaretVisible();
    invalidate();
    notifyInputMethod();
    if (textChanged) {
        // A handler may remove this field from the stage or drop the last
        // reference to it; stay alive until we return.
        auto self = shared_from_this();
        changed.emit();
    }
}

void TextField::insertTyped(QString text)
{
    coverLetters(text);
    text = withUnixBreaks(text);
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n')
            c = m_multiline ? u'\n' : u' ';
    }
    // Other control characters have no glyph and no place in a field.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\n' && c != u'\t'; });
    if (text.isEmpty())
        return;
    if (m_maxChars > 0) {
        qsizetype length = m_doc->characterCount() - 1;
        qsizetype replaced = m_cursor->selectionEnd() - m_cursor->selectionStart();
        qsizetype room = m_maxChars - (length - replaced);
        // Text the program set may already be over the limit: it stays, and
        // nothing more goes in.
        if (room <= 0)
            return;
        if (text.size() > room) {
            text.truncate(room);
            if (text.back().isHighSurrogate())
                text.chop(1);
            if (text.isEmpty())
                return;
        }
    }
    if (m_roomCheck) {
        QString const now = this->text();
        qsizetype const from = m_cursor->selectionStart();
        qsizetype const to = m_cursor->selectionEnd();
        auto leaves = [&](qsizetype n) { return m_roomCheck(now.left(from) + text.left(n) + now.mid(to)); };
        if (!leaves(text.size())) {
            // The longest start of it, cut between letters, that leaves room.
            QList<qsizetype> cuts;
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            for (qsizetype at = graphemes.toNextBoundary(); at > 0 && at < text.size(); at = graphemes.toNextBoundary())
                cuts.append(at);
            qsizetype lo = 0, hi = cuts.size(); // cuts[lo - 1] leaves room; cuts[hi] does not
            while (lo < hi) {
                qsizetype mid = (lo + hi) / 2;
                if (leaves(cuts[mid]))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            if (lo == 0)
                return;
            text.truncate(cuts[lo - 1]);
        }
    }
    m_cursor->insertText(text);
}

bool TextField::moveKey(QKeyEvent* e)
{
    Qt::KeyboardModifiers mods = e->modifiers();
    bool word = mods & Qt::ControlModifier;
    QTextCursor::MoveMode mode = (mods & Qt::ShiftModifier) ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    QTextCursor::MoveOperation op;
    switch (e->key()) {
    case Qt::Key_Left:
        op = word ? QTextCursor::WordLeft : QTextCursor::Left;
        break;
    case Qt::Key_Right:
        op = word ? QTextCursor::WordRight : QTextCursor::Right;
        break;
    case Qt::Key_Up:
        op = QTextCursor::Up;
        break;
    case Qt::Key_Down:
        op = QTextCursor::Down;
        break;
    case Qt::Key_Home:
        op = word ? QTextCursor::Start : QTextCursor::StartOfLine;
        break;
    case Qt::Key_End:
        op = word ? QTextCursor::End : QTextCursor::EndOfLine;
        break;
    default:
        return false;
    }
    // Without Shift, Left and Right first collapse a selection to its side.
    if (mode == QTextCursor::MoveAnchor && m_cursor->hasSelection() && !word
        && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
        int to = e->key() == Qt::Key_Left ? m_cursor->selectionStart() : m_cursor->selectionEnd();
        m_cursor->setPosition(to);
        return true;
    }
    m_cursor->movePosition(op, mode);
    return true;
}

bool TextField::editKey(QKeyEvent* e)
{
    Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier);
    bool ctrl = mods & Qt::ControlModifier;
    bool shift = mods & Qt::ShiftModifier;
    int key = e->key();
    auto* clipboard = QGuiApplication::clipboard();

    if (e->matches(QKeySequence::SelectAll) || (ctrl && !shift && key == Qt::Key_A)) {
        m_cursor->select(QTextCursor::Document);
    } else if (e->matches(QKeySequence::Redo) || (ctrl && key == Qt::Key_Y) || (ctrl && shift && key == Qt::Key_Z)) {
        m_doc->redo(m_cursor.get());
    } else if (e->matches(QKeySequence::Undo) || (ctrl && !shift && key == Qt::Key_Z)) {
        m_doc->undo(m_cursor.get());
    } else if (e->matches(QKeySequence::Copy) || (ctrl && !shift && key == Qt::Key_C)) {
        if (clipboard && m_cursor->hasSelection())
            clipboard->setText(selectedText());
    } else if (e->matches(QKeySequence::Cut) || (ctrl && !shift && key == Qt::Key_X)) {
        if (clipboard && m_cursor->hasSelection()) {
            clipboard->setText(selectedText());
            m_cursor->removeSelectedText();
        }
    } else if (e->matches(QKeySequence::Paste) || (ctrl && !shift && key == Qt::Key_V)) {
        if (clipboard)
            insertTyped(clipboard->text());
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A single-line field leaves Enter to whoever listens for it.
        if (!m_multiline)
            return false;
        insertTyped(QStringLiteral("\n"));
    } else if (key == Qt::Key_Backspace) {
        if (!m_cursor->hasSelection() && ctrl)
            m_cursor->movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        if (m_cursor->hasSelection())
            m_cursor->removeSelectedText();
        else
            m_cursor->deletePreviousChar();
    } else if (key == Qt::Key_Delete) {
        if (!m_cursor->hasSelection() && ctrl)
            m_cursor->movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        if (m_cursor->hasSelection())
            m_cursor->removeSelectedText();
        else
            m_cursor->deleteChar();
    } else if (moveKey(e)) {
    } else if (isPrintable(e->text()) && !(ctrl && !(mods & Qt::AltModifier))) {
        // Ctrl+Alt is AltGr on some keyboards, and types characters.
        insertTyped(e->text());
    } else {
        return false;
    }
    return true;
}

bool TextField::keyEvent(QKeyEvent* e)
{
    if (m_type != Type::Input || !e)
        return false;
    QString before = text();
    bool composing = !m_preedit.isEmpty();
    clearPreedit();
    bool handled = editKey(e);
    if (handled || composing)
        finishEdit(before, composing);
    return handled;
}

void TextField::inputMethodEvent(QInputMethodEvent* e)
{
    if (m_type != Type::Input || !e)
        return;
    QString before = text();
    coverLetters(QString(e->commitString() + e->preeditString()));
    // One edit block for the commit and the composition: the document
    // relayouts the composition's paragraph only when the block ends.
    m_cursor->beginEditBlock();
    clearPreedit();

    int end = m_doc->characterCount() - 1;
    if (!e->commitString().isEmpty() || e->replacementLength() > 0) {
        if (e->replacementLength() > 0 || e->replacementStart() != 0) {
            int from = std::clamp(m_cursor->position() + e->replacementStart(), 0, end);
            int to = std::clamp(from + e->replacementLength(), from, end);
            m_cursor->setPosition(from);
            m_cursor->setPosition(to, QTextCursor::KeepAnchor);
        }
        if (e->commitString().isEmpty())
            m_cursor->removeSelectedText();
        else
            insertTyped(e->commitString());
    }

    QTextBlock block = m_cursor->block();
    QList<QTextLayout::FormatRange> formats;
    m_preedit = e->preeditString();
    m_preeditCursor = static_cast<int>(m_preedit.size());
    int at = m_cursor->position() - block.position();
    for (auto const& a : e->attributes()) {
        switch (a.type) {
        case QInputMethodEvent::Cursor:
            m_preeditCursor = std::clamp(a.start, 0, static_cast<int>(m_preedit.size()));
            m_preeditHidesCaret = a.length == 0;
            break;
        case QInputMethodEvent::TextFormat:
            if (QTextCharFormat f = qvariant_cast<QTextFormat>(a.value).toCharFormat(); f.isValid())
                formats.append({ at + a.start, a.length, f });
            break;
        case QInputMethodEvent::Selection: {
            // Block-relative, as the surrounding text we report is the block's.
            int bend = block.position() + block.length() - 1;
            m_cursor->setPosition(std::clamp(block.position() + a.start, block.position(), bend));
            m_cursor->setPosition(std::clamp(block.position() + a.start + a.length, block.position(), bend), QTextCursor::KeepAnchor);
            break;
        }
        default:
            break;
        }
    }
    if (!m_preedit.isEmpty() && block.isValid() && block.layout()) {
        if (formats.isEmpty()) {
            QTextCharFormat underline;
            underline.setFontUnderline(true);
            formats.append({ at, static_cast<int>(m_preedit.size()), underline });
        }
        // The composition lives in the paragraph's layout, so that the text
        // after it makes room, and the document itself never holds it.
        block.layout()->setPreeditArea(at, m_preedit);
        block.layout()->setFormats(formats);
        m_preeditBlock = block.blockNumber();
    } else {
        m_preedit.clear();
        m_preeditHidesCaret = false;
    }
    m_cursor->endEditBlock();
    finishEdit(before, true);
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    QTextBlock block = m_cursor->block();
    int inBlock = m_cursor->position() - block.position();
    switch (query) {
    case Qt::ImEnabled:
        return m_type == Type::Input;
    case Qt::ImReadOnly:
        return m_type != Type::Input;
    case Qt::ImCursorRectangle:
        return caretRect().translated(-m_scroll);
    case Qt::ImFont:
        return m_doc->defaultFont();
    case Qt::ImSurroundingText:
        return block.text();
    case Qt::ImCursorPosition:
        return inBlock;
    case Qt::ImAnchorPosition:
        return std::clamp(m_cursor->anchor() - block.position(), 0, std::max(0, block.length() - 1));
    case Qt::ImAbsolutePosition:
        return m_cursor->position();
    case Qt::ImTextBeforeCursor:
        return block.text().left(inBlock);
    case Qt::ImTextAfterCursor:
        return block.text().mid(inBlock);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return m_maxChars > 0 ? QVariant(m_maxChars) : QVariant();
    case Qt::ImHints:
        return static_cast<int>(m_multiline ? Qt::ImhMultiLine : Qt::ImhNone);
    case Qt::ImEnterKeyType:
        // Return is a new line in the story, the next field in a form.
        return static_cast<int>(m_multiline ? Qt::EnterKeyReturn : Qt::EnterKeyNext);
    default:
        return {};
    }
}

void TextField::focusChanged(bool focused)
{
    m_selecting = false;
    if (!focused) {
        m_cursor->clearSelection();
        m_caretVisible = false;
        m_focusPress = {};
        clearPreedit();
        relayout();
        invalidate();
        return;
    }
    m_caretVisible = true;
    m_focusPress = {};
    // The stage gives focus first and then hands over the press that
    // caused it. Place the caret where the pointer went down now, so that a
    // focusIn handler finds it there.
    if (Stage* s = stage(); s && s->hitTest(s->pointerPosition()).get() == this) {
        m_focusPress.active = true;
        m_focusPress.tick = s->tickCount();
        m_focusPress.stagePos = s->pointerPosition();
        placeCaret(stageToLocal(s->pointerPosition()), false);
    }
    int anchor = m_cursor->anchor();
    int position = m_cursor->position();
    QString before = text();
    // A handler may remove the field from the stage and drop the last
    // reference to it; stay alive until we return.
    auto self = shared_from_this();
    focusIn.emit();
    if (!hasFocus())
        return;
    m_focusPress.handlerMovedCaret = m_cursor->anchor() != anchor || m_cursor->position() != position || text() != before;
    ensureCaretVisible();
    invalidate();
    // Taken by a touch or a click, the field asks for the platform's input
    // panel; taken by keys, only where a panel is up already (Return moving
    // on to the next field), since keys mean a keyboard is there.
    if (Stage* s = stage(); s && m_type == Type::Input && ((m_focusPress.active && s->isPointerDown()) || s->inputPanelField()))
        s->showInputPanel(*this);
}

void TextField::pointerInput(PointerPhase phase, QPointF local, Qt::KeyboardModifiers mods)
{
    bool canSelect = m_type == Type::Input ? hasFocus() : m_selectable;
    if (!canSelect) {
        m_selecting = false;
        return;
    }
    switch (phase) {
    case PointerPhase::Press: {
        Stage* s = stage();
        bool pressThatFocused = m_focusPress.active && s && s->tickCount() == m_focusPress.tick
            && s->pointerPosition() == m_focusPress.stagePos;
        bool keepHandlerCaret = pressThatFocused && m_focusPress.handlerMovedCaret;
        m_focusPress = {};
        // The focusIn handler placed the caret or changed the text after
        // this press was taken; its choice wins.
        if (keepHandlerCaret)
            return;
        clearPreedit();
        placeCaret(local, mods & Qt::ShiftModifier);
        m_selecting = true;
        // A tap on the field that has focus brings back the panel that its
        // Hide key sent away.
        if (s && !s->inputPanelField())
            s->showInputPanel(*this);
        break;
    }
    case PointerPhase::Move:
        if (!m_selecting)
            return;
        placeCaret(local, true);
        break;
    case PointerPhase::Release:
        m_selecting = false;
        return;
    }
    ensureCaretVisible();
    invalidate();
    notifyInputMethod();
}

QRectF TextField::textBounds() const
{
    return boundsOfLines(false);
}

QRectF TextField::linesBounds() const
{
    return boundsOfLines(true);
}

QRectF TextField::boundsOfLines(bool emptyLines) const
{
    ensureLayout();
    QRectF all;
    auto* layout = m_doc->documentLayout();
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        QTextLayout* lines = b.layout();
        if (!lines)
            continue;
        QPointF const at = layout->blockBoundingRect(b).topLeft() - m_scroll;
        for (int i = 0; i < lines->lineCount(); ++i) {
            QTextLine line = lines->lineAt(i);
            if (!emptyLines && line.textLength() == 0)
                continue;
            QRectF r = line.naturalTextRect().translated(at);
            // An empty line is as tall as any, and as wide as its caret.
            if (emptyLines && r.width() <= 0)
                r.setWidth(CaretWidth);
            all = all.united(r);
        }
    }
    return all;
}

QRectF TextField::contentBounds() const
{
    return QRectF(0, 0, m_width, m_height);
}

bool TextField::hitTestContent(QPointF local) const
{
    return contentBounds().contains(local);
}

void TextField::paintContent(QPainter& p, QTransform const& toDevice) const
{
    (void)toDevice;
    ensureLayout();
    QRectF box = contentBounds();
    p.save();
    if (m_background)
        p.fillRect(box, m_backgroundColour);
    p.setClipRect(box, Qt::IntersectClip);
    p.translate(-m_scroll);

    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1; // the caret is ours to draw
    context.palette.setColor(QPalette::Text, m_format.colour);
    context.clip = QRectF(m_scroll, box.size());
    if (m_cursor->hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = *m_cursor;
        selection.format.setBackground(selectionColour());
        context.selections.append(selection);
    }
    m_doc->documentLayout()->draw(&p, context);
    if (paintsVectors(p))
        paintColourGlyphs(p, *m_doc, context.clip);

    if (m_caretVisible && !m_preeditHidesCaret && hasFocus())
        p.fillRect(caretRect(), m_format.colour);
    p.restore();

    if (m_border && box.width() >= 1 && box.height() >= 1) {
        p.save();
        QPen pen(m_borderColour, 1);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Half a pixel in, so that the line covers the box's outermost
        // pixels and stays inside the area the field repaints.
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.restore();
    }
}

}
