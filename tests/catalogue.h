#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// One translated text of a language's catalogue (translations/kolvane_CODE.ts).
struct CatalogueEntry
{
    QString context;
    QString source;
    QString translation;
};

// The catalogue's texts in its order; nothing, and `error` said, when it
// cannot be read whole.
inline QList<CatalogueEntry> readCatalogue(const QString &fileName, QString *error)
{
    QFile ts(fileName);
    if (!ts.open(QIODevice::ReadOnly)) {
        *error = fileName + QStringLiteral(": ") + ts.errorString();
        return {};
    }
    QList<CatalogueEntry> entries;
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && !source.isEmpty())
            entries << CatalogueEntry{context, source, xml.readElementText()};
    }
    if (xml.hasError()) {
        *error = fileName + QStringLiteral(": ") + xml.errorString();
        return {};
    }
    return entries;
}
