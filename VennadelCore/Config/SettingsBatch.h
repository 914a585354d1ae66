#pragma once

#include "Config/VennadelConfig.h"

#include <QJsonObject>

// The edits of the settings window not yet handed over: changed top-level values and binding changes, each key
// keeping its latest value. A binding given no list (back to the defaults) stays that way until a later list
// replaces it, and replaces a list given before it.
class SettingsBatch
{
public:
    void add(const QJsonObject &values, const VennadelConfig::BindingChanges &bindings = {});
    bool isEmpty() const { return m_values.isEmpty() && m_bindings.isEmpty(); }
    const QJsonObject &values() const { return m_values; }
    const VennadelConfig::BindingChanges &bindings() const { return m_bindings; }
    // The edits, leaving the batch empty (edits that arrive while the caller works start a new batch).
    std::pair<QJsonObject, VennadelConfig::BindingChanges> take();

private:
    QJsonObject m_values;
    VennadelConfig::BindingChanges m_bindings;
};
