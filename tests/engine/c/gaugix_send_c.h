/* The helper's functions as compiled by the C compiler (gaugix_send_c.c). */
#ifndef GAUGIX_SEND_C_H
#define GAUGIX_SEND_C_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Gives the C++ tests unmangled names for thin wrappers that pass their arguments on unchanged, so
   buffer handling and the returned size are those of the wrapped gx_ function. */
size_t c_format_fixed(char *buf, size_t size, unsigned channel, long long value,
                      unsigned decimals);
size_t c_format_int(char *buf, size_t size, unsigned channel, long long value);
size_t c_format_real(char *buf, size_t size, unsigned channel, double value, unsigned decimals);
size_t c_format_text(char *buf, size_t size, unsigned channel, const char *text);

#ifdef __cplusplus
}
#endif

#endif
