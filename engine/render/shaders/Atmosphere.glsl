// Positions are relative to the eye, and colours are sRGB throughout.

vec3 skyColor(float upward) {
    float low = 1.0 - clamp(upward, 0.0, 1.0);
    low *= low;
    return mix(zenith, horizon, low * low);
}

float hazeAt(float metres) {
    return smoothstep(haze.x, haze.y, metres);
}
