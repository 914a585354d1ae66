#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

// Installs translations of single texts for the length of a test, the way the application's translators would
// serve them.
class TestTranslator : public QTranslator
{
public:
    explicit TestTranslator(QHash<QString, QString> translations)
        : m_translations(std::move(translations))
    {
        QCoreApplication::installTranslator(this);
    }
    ~TestTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        if (QLatin1StringView(context) != QLatin1StringView("CoreText"))
            return {};
        return m_translations.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_translations;
};
