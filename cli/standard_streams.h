#pragma once

namespace orvendal {

// Makes standard input, output and error carry the command's bytes as they
// are, and Ctrl+C stop it, the same on every platform. On Linux the streams
// need nothing; SIGINT, SIGTERM and SIGHUP end the process as they would,
// after removing the named temporary file of an output file being written
// (removeNamedTemporaryFiles). On Windows: the streams in binary mode (LF
// stays LF, as the banners are compared byte for byte), and Ctrl+C,
// Ctrl+Break and closing the console ending the process at once with status
// 130, as a shell reports SIGINT, without the exit-time clean-up Windows
// would otherwise run on another thread while the banner is being drawn. A
// console's characters: stream_text.h and input_bytes.h.
void prepareStandardStreams();

}  // namespace orvendal
