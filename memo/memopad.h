#pragma once

#include <QString>

// The memo pad's text and its file. Nothing happens until the first touch:
// only then is the file read and the time of day stamped under it.
class MemoPad
{
public:
    explicit MemoPad(const QString &path = QStringLiteral("kolvamemo.txt"));

    const QString &path() const { return m_path; }
    bool isCreated() const { return m_created; }
    void create();

    // Appends a paragraph without showing or saving anything.
    void add(const QString &paragraph);

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    bool save();

private:
    QString m_path;
    QString m_text;
    bool m_created = false;
};
