#pragma once

#include <QtGlobal>

// Counts the attributes of every start tag in the bytes of a document as they are read, before
// the parser sees them. libxml2 compares each attribute of a tag with all the ones before it, so a
// tag with a hundred thousand attributes keeps it busy for many seconds; no file the program reads
// has a tag with more than a few dozen. Quoted values, comments, processing instructions, CDATA
// sections and declarations are passed over, so what they hold does not count.
class XmlAttributeGuard
{
public:
    static constexpr int kMaxAttributes = 1000;

    // Looks at the next bytes of the document; false from the first tag with more than
    // kMaxAttributes on.
    bool pass(const char *bytes, qint64 size);
    bool refused() const { return m_refused; }
    // The line of the refused tag's start (1-based).
    int refusedLine() const { return m_tagLine; }

private:
    enum class State {
        Text,
        Open,        // after '<'
        Bang,        // after "<!"
        BangDash,    // after "<!-"
        Comment,
        Instruction, // <? ... ?>
        CData,
        Declaration, // <!DOCTYPE ...>, <!ENTITY ...>
        EndTag,
        Tag,
        Quoted, // a quoted value in a tag or a declaration
    };

    // Moves over the bytes up to the end of the current state's plain run; returns where it stopped.
    const char *skipPlain(const char *from, const char *end);
    // Within a start or end tag: up to the next byte that a step would act on.
    const char *skipInTag(const char *from, const char *end) const;
    void step(char byte);

    State m_state = State::Text;
    State m_afterQuote = State::Tag;
    char m_quote = '"';
    // The '-' of a comment or the ']' of a CDATA section met last in a row, or a '?' met last.
    int m_closers = 0;
    int m_attributes = 0;
    int m_line = 1;
    int m_tagLine = 1;
    bool m_refused = false;
};
