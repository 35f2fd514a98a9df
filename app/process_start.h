#pragma once

namespace orvendal {

// What both programs do first, before Qt or anything else opens a file.
// A standard descriptor the caller closed (`>&-`) is opened on the null
// device the wrong way round, so that no later file takes its number and
// gets the messages meant for it, while a read or write of it still fails
// as it would have (EBADF). A pipe whose reader has gone fails the write
// with EPIPE, reported as any other failed write, instead of ending the
// process without a word.
void prepareProcess();

}  // namespace orvendal
