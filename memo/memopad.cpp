/*
 * Holds the memo text, stamped with the time of day once on first use, with paragraphs appended
 * below.
 */
#include "memo/memopad.h"

#include <QTime>

MemoPad::MemoPad(const QString &path)
    : m_path(path)
{
}

void MemoPad::create()
{
    if (m_created)
        return;
    m_created = true;
    m_text = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("\r\n\r\n");
}

void MemoPad::add(const QString &paragraph)
{
    create();
    // Each paragraph is followed by a blank line, with CRLF endings.
    m_text += paragraph + QStringLiteral("\r\n\r\n");
}

bool MemoPad::save()
{
    return false;
}
