#pragma once

#include <libxml/tree.h>

// An element name as the individual-records readers look for it: a local name in a namespace (UTF-8
// texts). A null uri stands for an unbound prefix and matches nothing. The files before 2017 come
// with and without a namespace: for them unprefixedToo also lets an element without prefix match.
struct XmlName
{
    const char *uri;
    const char *local;
    bool unprefixedToo = false;

    bool matches(const xmlNode *node) const;
};
