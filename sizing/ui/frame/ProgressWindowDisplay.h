#pragma once

// Shows the progress of catalog searches in the program's progress window.
void installProgressWindow();
