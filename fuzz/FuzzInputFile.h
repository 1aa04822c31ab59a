#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The readers under test take a file name, while libFuzzer hands over bytes: each input is written
// to one scratch file (under a folder removed at exit) whose name is returned.
QString writeFuzzInput(const uint8_t *data, size_t size, const QString &fileName);
