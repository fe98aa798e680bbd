/* The stb implementations the desktop build takes from Debian's libstb. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
/* Debian ships the decoder as one header: without STB_VORBIS_HEADER_ONLY it is the implementation. */
#include <stb_vorbis.h>
