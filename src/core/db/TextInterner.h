#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

// Shares one QString among equal texts read from the database. A large list repeats the same
// dates, posts, codes and numbers thousands of times; sharing them keeps the loaded list small,
// and a text seen before costs a hash lookup instead of a conversion and an allocation.
class TextInterner
{
public:
    QString text(const char *utf8, int size);
    // The shortest text of a number with a point ("1.5", "2").
    QString number(double value);

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
    std::unordered_map<double, QString> m_numbers;
};
