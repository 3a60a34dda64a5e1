// SPDX-License-Identifier: MIT
#pragma once

#include "art/OpeningClip.h"
#include "runtime/Clip.h"
#include "runtime/Container.h"
#include "runtime/TextField.h"

#include <QCoreApplication>

// The first screen of the book editor. For a new book: a form for the title,
// the author and one of six colours, then a preview of the cover. From the
// preview, OPEN saves the cover, plays the book-opening clip and hands over
// to the page editor, which the creator then holds; EDIT COVER goes back to
// the form; Back leaves. A loaded book starts on its preview.
class CoverCreator : public rt::Container {
public:
    // "new" or "load".
    static std::shared_ptr<CoverCreator> create(QString const& mode);

    // The cover fields of the book (shared by every screen).
    static QString titleStr;
    static QString authorStr;
    static QString colorStr;
    // A new book's cover fields.
    static QString defaultTitle() { return QCoreApplication::translate("CoverCreator", "My Book"); }
    static QString defaultAuthor() { return QCoreApplication::translate("CoverCreator", "My Name"); }

    // Shows the cover preview; false (and nothing added) when the colour
    // key has no art.
    bool buildCover();

    QString const& pageType() const { return m_pageType; }
    std::shared_ptr<rt::TextField> const& titleIn() const { return m_titleIn; }
    std::shared_ptr<rt::TextField> const& authorIn() const { return m_authorIn; }
    std::shared_ptr<rt::Clip> const& bookcov() const { return m_bookcov; }
    bool isOpening() const { return m_opening; }

    // The cover layout that the preview and the reader's cover share: the
    // colour's cover art at (53, 44), the title line and the "By:  " line.
    // Adds nothing and returns false when the key has no art.
    static bool addCoverLayout(rt::Container& into, QString const& colour, QString const& title, QString const& author);

    // Places of the controls.
    static constexpr QPointF OpenAt { 600, 60 };
    static constexpr QPointF EditAt { 600, 230 };
    static constexpr QPointF BackAt { 770, 470 };
    static constexpr QPointF ClipAt = OpeningClip::PlacedAt;

    // Return in a field moves on (title, name, the first colour); Escape
    // on the preview goes back as Back does.
    bool keyEvent(QKeyEvent*) override;

private:
    explicit CoverCreator(QString mode);
    void init();
    void slct(QString const& key);
    void slctBlue() { slct(QStringLiteral("blue")); }
    void slctGreen() { slct(QStringLiteral("green")); }
    void slctPink() { slct(QStringLiteral("pink")); }
    void slctRed() { slct(QStringLiteral("red")); }
    void slctYellow() { slct(QStringLiteral("yellow")); }
    void slctRainbow() { slct(QStringLiteral("rainbow")); }
    void updateStrings(QString const& key);
    void openBook();
    void newFrame();
    void stopVideo();
    void editCover();
    void bcktoMain();
    void focusOpen();
    void clearBox(std::shared_ptr<rt::TextField> const& field);
    static std::shared_ptr<rt::TextField> makeField(double y);

    QString m_pageType { QStringLiteral("new") };
    std::shared_ptr<rt::TextField> m_titleIn;
    std::shared_ptr<rt::TextField> m_authorIn;
    rt::Connection m_titleClear, m_authorClear;
    std::weak_ptr<rt::DisplayObject> m_firstBox, m_back, m_open;
    std::shared_ptr<rt::Clip> m_bookcov;
    rt::Connection m_clipWatch;
    bool m_opening { false };
    // The page editor's background, rendered in a tick while the preview
    // waits, so that the opening clip that fades it in does not stall on
    // it; held until the page editor shows it.
    void warmBackdrop();
    rt::Connection m_warmWatch;
    rt::DisplayObjectPtr m_warmBackdrop;
    // From this frame of the opening clip, whose last frames cost little to
    // paint, the page editor's art is rendered ahead.
    static constexpr int WarmFromFrame = 30;
    bool m_editorWarming { false };
    rt::Connection m_warmJob;
};

using CoverCreatorPtr = std::shared_ptr<CoverCreator>;
