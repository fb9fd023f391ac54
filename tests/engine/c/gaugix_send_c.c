/* Compiles the device authors' helper as the C a microcontroller toolchain would
 * see, and hands its functions to the C++ tests under names of their own. */
#include "gaugix_send.h"

#include "gaugix_send_c.h"

size_t c_format_fixed(char *buf, size_t size, unsigned channel, long long value,
                      unsigned decimals) {
    return gx_format_fixed(buf, size, channel, value, decimals);
}

size_t c_format_int(char *buf, size_t size, unsigned channel, long long value) {
    return gx_format_int(buf, size, channel, value);
}

size_t c_format_real(char *buf, size_t size, unsigned channel, double value, unsigned decimals) {
    return gx_format_real(buf, size, channel, value, decimals);
}

size_t c_format_text(char *buf, size_t size, unsigned channel, const char *text) {
    return gx_format_text(buf, size, channel, text);
}
