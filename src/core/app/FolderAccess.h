#pragma once

// How one run of the program may use its program folder. A copy started while another copy works
// in the same folder may only look: the database is opened read-only, and the commands that would
// write into the folder (settings, backups, data files, kept submissions) are not offered, so the
// working copy loses nothing.
enum class FolderAccess { ReadWrite, ViewOnly };
