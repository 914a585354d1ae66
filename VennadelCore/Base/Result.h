#pragma once

#include "Base/Error.h"

#include <cassert>
#include <optional>
#include <utility>
#include <variant>

// What a fallible operation of the core gives back: its value, or the Error that stopped it. The core reports
// failures this way only (no exceptions, no out-parameters, no errno left for the caller to read).
//
//     Result<FileItems> listed = DirectoryLister::list(folder);
//     if (!listed)
//         return show(listed.error().text());
//     use(*listed);
template <typename T>
class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_value(std::in_place_index<0>, std::move(value))
    {
    }
    Result(Error error)
        : m_value(std::in_place_index<1>, std::move(error))
    {
    }

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }

    T &value() &
    {
        assert(ok());
        return std::get<0>(m_value);
    }
    const T &value() const &
    {
        assert(ok());
        return std::get<0>(m_value);
    }
    T &&value() &&
    {
        assert(ok());
        return std::get<0>(std::move(m_value));
    }
    T valueOr(T fallback) const & { return ok() ? std::get<0>(m_value) : std::move(fallback); }

    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }
    T &&operator*() && { return std::move(*this).value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    const Error &error() const
    {
        assert(!ok());
        return std::get<1>(m_value);
    }

private:
    std::variant<T, Error> m_value;
};

template <>
class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error)
        : m_error(std::move(error))
    {
    }

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    const Error &error() const
    {
        assert(!ok());
        return *m_error;
    }

private:
    std::optional<Error> m_error;
};
