#pragma once

// How a read of a catalog went, so that a window can tell "nothing there" from "could not look".

enum class ReadStatus {
    Read,        // the catalog was read; what it holds may still be nothing
    NotFound,    // the catalog was read and holds no such item
    NotOpen,     // the catalog is not listed, not open, or its file is missing
    Unreadable,  // the catalog is open but a query on it failed
};
