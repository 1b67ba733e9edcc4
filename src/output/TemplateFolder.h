#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

// Where template cards live and how their files are named. Templates that
// ship with the program lie in the data folder beside it; templates the user
// saves go to the user's data folder. A template is a card file with the
// template extension; its preview picture lies beside it, named by the card
// file's path without the template extension and the preview suffix, so that
// a dotted template (a.b) never shares the preview of another (a).

QString TemplateExtension(); // ".pwc"
QString PreviewSuffix();     // ".png"
QString ShippedTemplateFolder();
QString UserTemplateFolder();
QString TemplatePreviewPath(const QString& cardPath);

struct STemplateEntry {
    QString name; // the file name without the template extension
    QString path; // the card file's full path
    bool shipped = false;
};

// The templates of the shipped folder, then those of the user's folder, each
// folder's in name order.
std::vector<STemplateEntry> FindTemplates();
// The templates of one folder in name order.
std::vector<STemplateEntry> FindTemplatesIn(const QString& folder, bool shipped);
