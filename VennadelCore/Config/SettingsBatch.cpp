/*
 * insert() overwrites an existing key, which makes the latest edit win, and std::exchange()
 * empties each map as it hands it over.
 */
#include "SettingsBatch.h"

#include <utility>

void SettingsBatch::add(const QJsonObject &values, const VennadelConfig::BindingChanges &bindings)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        m_values.insert(it.key(), it.value());
    for (auto it = bindings.begin(); it != bindings.end(); ++it)
        m_bindings.insert(it.key(), it.value());
}

std::pair<QJsonObject, VennadelConfig::BindingChanges> SettingsBatch::take()
{
    return { std::exchange(m_values, {}), std::exchange(m_bindings, {}) };
}
