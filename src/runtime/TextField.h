// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/TextFormat.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QTextDocument;
class QTextCursor;

namespace rt {

// A box of text, for display or for input: single- or multi-line, with or
// without word wrap, a default text format, an optional border and
// background, and fonts that the app carries or the device's own. An input
// field takes focus on a press, places the caret where it was pressed,
// selects with the pointer, and takes typing, pasting, undo and input-method
// text; `maxChars` limits what the user types or pastes, never text set by
// the program. Text longer than the box scrolls to keep the caret in view.
// Notifies `focusIn` when it gains focus and `changed` when the
// user changes its text.
class TextField : public DisplayObject {
public:
    enum class Type { Dynamic, Input };

    static std::shared_ptr<TextField> create();
    ~TextField() override;

    // Plain text; line breaks are "\n" (a "\r" or "\r\n" set here becomes "\n").
    QString text() const;
    // What text() gives after setText(`text`), found without a field.
    static QString storedForm(QString const& text);
    void setText(QString const& text);

    Type type() const { return m_type; }
    void setType(Type t);

    bool isMultiline() const { return m_multiline; }
    void setMultiline(bool m);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool w);

    // The box, in the field's own coordinates from (0, 0).
    double boxWidth() const { return m_width; }
    double boxHeight() const { return m_height; }
    void setSize(double width, double height);

    // 0: no limit.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int n) { m_maxChars = n; }
    // Whether a text still has room in the field, as its owner lays it out:
    // what the user types or pastes is cut, as at `maxChars`, to the most
    // that leaves a text with room, and refused when nothing does. Text set
    // by the program is never cut.
    using RoomCheck = std::function<bool(QString const&)>;
    void setRoomCheck(RoomCheck check) { m_roomCheck = std::move(check); }

    TextFormat defaultTextFormat() const { return m_format; }
    void setDefaultTextFormat(TextFormat const& format);
    FontSource fontSource() const { return m_fontSource; }
    void setFontSource(FontSource s);

    bool hasBorder() const { return m_border; }
    void setBorder(bool on, QColor colour = Qt::black);
    bool hasBackground() const { return m_background; }
    void setBackground(bool on, QColor colour = Qt::white);

    // Whether the pointer can select a display field's text.
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool s) { m_selectable = s; }

    int caretPosition() const;
    void setSelection(int anchor, int position);
    QString selectedText() const;

    Signal<> focusIn;
    Signal<> changed;

    // Where the laid-out text lies, in the field's own coordinates (the
    // union of its lines' ink boxes as the layout sets them, scrolled);
    // empty for an empty text. It may reach past the box, which cuts it.
    QRectF textBounds() const;
    // Where every laid-out line lies, empty ones too (the caret's lines),
    // each as wide as its text: the room the text takes in the field's own
    // coordinates, scrolled. Past the box, the box cuts it.
    QRectF linesBounds() const;
    // The laid-out text's width and height.
    double textWidth() const { return textBounds().width(); }
    double textHeight() const { return textBounds().height(); }

    QRectF contentBounds() const override;
    bool hitTestContent(QPointF local) const override;
    void paintContent(QPainter&, QTransform const& toDevice) const override;
    bool acceptsFocus() const override { return m_type == Type::Input || isTabStop(); }
    void focusChanged(bool focused) override;
    bool keyEvent(QKeyEvent*) override;
    void inputMethodEvent(QInputMethodEvent*) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery) const override;
    void pointerInput(PointerPhase, QPointF local, Qt::KeyboardModifiers) override;

protected:
    // An input field is editable text, named by the app; a display field is
    // the text it shows, and nothing while it shows none.
    AccessibleRole defaultAccessibleRole() const override;
    QString defaultAccessibleName() const override;

private:
    // The union of the laid-out lines, scrolled; with `emptyLines`, the
    // empty ones too, each at least a caret wide.
    QRectF boundsOfLines(bool emptyLines) const;
    TextField();
    // Inserts typed or pasted text, cut to what the limit still allows.
    void insertTyped(QString text);
    // Font, alignment, wrapping and line height from the format.
    // Loads the carried letter faces that `text` needs before it is laid out.
    void coverLetters(QStringView text);
    void applyFormat();
    void applyParagraphFormat(bool force);
    // Marks the document for fitting to the box after a change. The fitting
    // itself waits for the first look at the layout (ensureLayout): a field
    // made and filled but never shown, as every page of a book read from a
    // file but the one on show, is never laid out at all.
    void relayout();
    void ensureLayout() const;
    void finishLayout() const;
    // Where the caret is drawn, in document coordinates.
    QRectF caretRect() const;
    int positionAt(QPointF local) const;
    void placeCaret(QPointF local, bool extend);
    void ensureCaretVisible();
    void clampScroll();
    void clearPreedit();
    void notifyInputMethod() const;
    // After a user action: fit, scroll to the caret, repaint, and notify
    // `changed` if the text differs from `before`.
    void finishEdit(QString const& before, bool relayoutAlways = false);
    bool editKey(QKeyEvent*);
    bool moveKey(QKeyEvent*);

    std::unique_ptr<QTextDocument> m_doc;
    // Declared after m_doc so that it is destroyed first: a cursor must not
    // outlive its document.
    std::unique_ptr<QTextCursor> m_cursor;
    Type m_type { Type::Dynamic };
    bool m_multiline { false };
    bool m_wordWrap { false };
    double m_width { 100 }, m_height { 100 };
    int m_maxChars { 0 };
    RoomCheck m_roomCheck;
    TextFormat m_format;
    FontSource m_fontSource { FontSource::Embedded };
    bool m_border { false };
    QColor m_borderColour { Qt::black };
    bool m_background { false };
    QColor m_backgroundColour { Qt::white };
    bool m_selectable { true };
    // Document coordinates at the box's top-left corner: text longer than
    // the box scrolls to keep the caret in view.
    QPointF m_scroll;
    mutable bool m_layoutPending { true };
    bool m_selecting { false };
    // Input-method composition, shown in the caret's paragraph layout and
    // never in the document.
    QString m_preedit;
    int m_preeditCursor { 0 };
    int m_preeditBlock { -1 };
    bool m_preeditHidesCaret { false };
    bool m_caretVisible { false };
    // The stage gives focus before it hands over the press that caused it.
    // Remembers that press, and whether a focusIn handler then placed the
    // caret itself, so the press does not undo the handler's choice.
    struct FocusPress {
        bool active { false };
        std::uint64_t tick { 0 };
        QPointF stagePos;
        bool handlerMovedCaret { false };
    } m_focusPress;
};

}
