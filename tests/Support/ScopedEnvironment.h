#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <utility>

namespace VennadelTest {

// Sets or clears environment variables of the test process (PATH, TERMINAL, XDG_CURRENT_DESKTOP…) and puts each
// back as it was when the object goes.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->had)
                qputenv(it->name.constData(), it->value);
            else
                qunsetenv(it->name.constData());
        }
    }

    void set(const char *name, const QByteArray &value)
    {
        save(name);
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        save(name);
        qunsetenv(name);
    }

private:
    struct Saved
    {
        QByteArray name;
        bool had = false;
        QByteArray value;
    };
    void save(const char *name) { m_saved.append(Saved { name, qEnvironmentVariableIsSet(name), qgetenv(name) }); }

    QList<Saved> m_saved;
};

} // namespace VennadelTest
