/*
 * Converts each distinct UTF-8 text or number to a QString once, then returns the cached string
 * for every equal request.
 */
#include "TextInterner.h"

#include "app/DateFormat.h"

QString TextInterner::text(const char *utf8, int size)
{
    if (size == 0)
        return {};
    const std::string_view key(utf8, static_cast<size_t>(size));
    // The transparent Hash and std::equal_to<> let the lookup take the string_view without
    // building a std::string first.
    const auto found = m_texts.find(key);
    if (found != m_texts.end())
        return found->second;
    return m_texts.emplace(std::string(key), QString::fromUtf8(utf8, size)).first->second;
}

QString TextInterner::number(double value)
{
    const auto found = m_numbers.find(value);
    if (found != m_numbers.end())
        return found->second;
    return m_numbers.emplace(value, DateFormat::floatToStr(value)).first->second;
}
