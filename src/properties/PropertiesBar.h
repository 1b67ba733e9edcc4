#pragma once

#include "platform/ui/DockingPaneBar.h"
#include "properties/ObjectPropSheet.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include <cstdint>

class CCardDoc;
class CCardElement;

// The docking bar that holds the property sheet. It follows the selection
// of one card, the active one: whenever that selection changes the sheet
// shows the pages of the one selected element, or the no-selection page;
// when the element it shows is changed by anything but its own pages, the
// pages are loaded again.
class CPropertiesBar : public CDockingPaneBar {
    Q_OBJECT
public:
    explicit CPropertiesBar(std::int16_t kind);
    ~CPropertiesBar() override;

    // A child of frame with its sheet; false when the bar cannot be made.
    bool Create(const QString& title, QMainWindow& frame, int id);

    // The card whose selection the sheet shows (null: none).
    void SetDocument(CCardDoc* doc);
    CCardDoc* Document() const;
    // A canvas of doc asks for e's pages (null: none), with the bar shown
    // when asked: the sheet shows the pages of the one selected element, or
    // the no-selection page. From any other card it is ignored.
    void ShowProperties(const CCardDoc* doc, CCardElement* e, bool showBar);

    CObjectPropSheet* m_pSheet = nullptr; // a child of the bar
    CObjectPropSheet* m_pPropSheet = nullptr;
    std::int16_t m_nKind;

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitPages();
    void ShowSelection();
    void OnViewsUpdated(long hint, const void* pHint);

    QPointer<CCardDoc> m_pDoc;
    int m_nFittedWidth = 0; // the width the widest pages shown so far need
    QList<QMetaObject::Connection> m_connections;
};
