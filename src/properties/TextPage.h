#pragma once

#include "properties/PageExchange.h"
#include "properties/PropertyPage.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <array>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

// The first page of a text: the words, their two alignments, vertical
// writing, rotation, place and size, lock, shadow and transparency. With
// vertical writing the two alignment groups act along the other axis, so
// their captions change places. Every change applies at once.
class CTextPage : public CPropertyPage {
    Q_OBJECT
public:
    using enum PlaceField;
    using Field = PlaceField;

    explicit CTextPage(PageValues& values);
    ~CTextPage() override;

    // The captions: the positions along the vertical axis (P), along the
    // horizontal axis (Q), each near, centre, far; the group captions.
    static QStringList VerticalPositions();
    static QStringList HorizontalPositions();
    static QString VerticalGroupCaption();
    static QString HorizontalGroupCaption();

    QPlainTextEdit* TextEdit() const { return m_pText; }
    QLineEdit* Edit(Field field) const { return m_edits[field]; }
    // The line alignment's buttons (the element's vertical alignment) and
    // the horizontal alignment's, near, centre, far.
    const QList<QAbstractButton*>& LineAlignButtons() const { return m_vAlign; }
    const QList<QAbstractButton*>& HorizontalAlignButtons() const { return m_hAlign; }
    QGroupBox* LineAlignGroup() const { return m_pVAlignGroup; }
    QGroupBox* HorizontalAlignGroup() const { return m_pHAlignGroup; }
    QCheckBox* VerticalCheck() const { return m_pVertical; }
    QCheckBox* LockCheck() const { return m_pLock; }
    QCheckBox* ShadowCheck() const { return m_pShadow; }
    QPushButton* ShadowButton() const { return m_pShadowButton; }
    QSlider* Slider() const { return m_pSlider; }
    QLabel* TransparencyLabel() const { return m_pTransparency; }

    // The five edits are disabled while the lock box is checked.
    void EnablePositionEdits();
    // The vertical box was clicked: the captions change places and the page applies.
    void OnVerticalText();

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    // Both groups' captions in the wording of vertical (or horizontal) writing.
    void SetCaptions(bool vertical);
    static void SetButtonCaptions(const QList<QAbstractButton*>& buttons, const QStringList& captions);

    QPlainTextEdit* m_pText; // children of the page
    PlaceEdits m_edits;
    QList<QAbstractButton*> m_vAlign;
    QList<QAbstractButton*> m_hAlign;
    QGroupBox* m_pVAlignGroup;
    QGroupBox* m_pHAlignGroup;
    QCheckBox* m_pVertical;
    QCheckBox* m_pLock;
    QCheckBox* m_pShadow;
    QPushButton* m_pShadowButton;
    QSlider* m_pSlider;
    QLabel* m_pTransparency;
};
