/*
 * Rebuilds a row of swatches from the configuration and reports a chosen theme by name. update()
 * makes new swatches instead of changing the old ones. A choice travels from a swatch's onClick
 * through onChoose to the owner, and the selection moves when update() runs with the changed
 * setting.
 */
#include "ThemeChooser.h"

#include "ThemeSwatch.h"

#include "Config/Theme.h"

#include <QHBoxLayout>
#include <QPointer>

ThemeChooser::ThemeChooser(const VennadelConfig &config, QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(10);
    setAccessibleName(tr("Theme"));
    update(config);
}

QString ThemeChooser::selectedName(const QString &setting)
{
    const std::optional<Theme> theme = Theme::named(setting);
    return theme ? theme->name : QStringLiteral("none");
}

void ThemeChooser::update(const VennadelConfig &config)
{
    // The swatch that has the keyboard keeps it across the rebuild.
    int focused = -1;
    // The position is kept, not the pointer, because the swatches are replaced below.
    for (qsizetype i = 0; i < m_swatches.size(); ++i) {
        if (m_swatches[i]->hasFocus())
            focused = int(i);
    }
    qDeleteAll(m_swatches);
    m_swatches.clear();
    QList<std::pair<std::optional<Theme>, QString>> options { { std::nullopt, tr("System Colors") } };
    for (const Theme &theme : Theme::all())
        options.append({ theme, theme.title });
    // A setting that names no theme gives "none", so the System Colors swatch is the selected one.
    const QString current = selectedName(config.theme);
    QPointer<ThemeChooser> self(this);
    for (const auto &[theme, title] : options) {
        const QString name = theme ? theme->name : QStringLiteral("none");
        auto *swatch = new ThemeSwatch(theme, title, name == current, this);
        swatch->setObjectName(QStringLiteral("swatch-") + name);
        // onChoose is looked up at the click, so it may be set after construction.
        swatch->onClick = [self, name] {
            if (self && self->onChoose)
                self->onChoose(name);
        };
        m_row->addWidget(swatch, 0, Qt::AlignTop);
        m_swatches.append(swatch);
    }
    if (focused >= 0 && focused < m_swatches.size())
        m_swatches[focused]->setFocus();
}
