#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class CArchive;
class CException;

// The framework's document: modified flag, path and title, views told of
// changes through a signal, and the new/open/save steps with their success
// results. It needs no window: views and frames connect to its signals.
class CDocument : public QObject {
    Q_OBJECT
public:
    // Asks where to save a document that has no path yet; an empty result
    // cancels. Installed by the user interface; without one such a save fails.
    using SavePathChooser = std::function<QString(CDocument&)>;

    explicit CDocument(QObject* parent = nullptr);
    ~CDocument() override;

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true);

    const QString& GetPathName() const { return m_strPathName; }
    // Sets the path and the title (the path's file name).
    void SetPathName(const QString& path);
    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);

    // Tells every view of a change; sender is the view that made it (or null).
    void UpdateAllViews(QObject* sender, long hint = 0, const void* pHint = nullptr);

    // A fresh, empty document: contents deleted, no path, not modified.
    virtual bool OnNewDocument();
    // Reads the file through Serialize. On failure the error is reported,
    // the contents are deleted and the result is false.
    virtual bool OnOpenDocument(const QString& path);
    // Writes the file through Serialize into a temporary file that replaces
    // path only when everything was written: a failed save leaves the old
    // file as it was, reports the error, returns false and keeps the
    // document modified.
    virtual bool OnSaveDocument(const QString& path);
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar);
    // Before the document closes: when modified, asks whether to save
    // (Yes, No, Cancel). False when the user cancels or the save fails.
    virtual bool SaveModified();
    // Saves to the document's path, asking for one when it has none; Saved
    // tells of a save that succeeded.
    virtual bool DoFileSave();

    // Ends any edit still open in a view (an in-place text edit, say), so
    // that what was typed is in the document; saving and the question before
    // closing do it first.
    void EndPendingEdits();

    static void SetSavePathChooser(SavePathChooser chooser);

signals:
    void ViewsUpdated(QObject* sender, long hint, const void* pHint);
    void ModifiedChanged(bool modified);
    void TitleChanged(const QString& title);
    void Saved(const QString& path);
    // A view with an edit still open ends it on this.
    void EndingEdits();

protected:
    // Shows a failure of reading (saving = false) or writing path.
    virtual void ReportSaveLoadException(const QString& path, const CException& e, bool saving);

private:
    QString m_strPathName;
    QString m_strTitle;
    bool m_bModified = false;
};
