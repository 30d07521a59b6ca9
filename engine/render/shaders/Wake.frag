VARYING vec2 foamAt;
VARYING vec3 ribbon;

void MAIN() {
    vec4 pattern = texture(waves, foamAt);
    float across = abs(ribbon.x) + (pattern.z - 0.5) * 0.25;
    float life = (1.0 - ribbon.y) * ribbon.z;

    // A churned middle that soon thins out, between two crests that last.
    float middle = max(1.0 - across * 2.0, 0.0) * life;
    float crests = max(1.0 - abs(across - 0.72) * 4.5, 0.0) * 0.75;
    float inside = clamp((0.92 - across) * 6.0, 0.0, 1.0);
    float thickness = (0.3 * inside + max(middle, crests)) * life;

    // Thin foam is left only along the web.
    float white = smoothstep(0.0, 0.45, thickness * (0.75 + pattern.a) - 0.42 * (1.0 - pattern.a) - 0.14);
    float opacity = max(white * 0.92, thickness * 0.4);
    FRAGCOLOR = vec4(mix(vec3(0.62, 0.95, 0.96), vec3(1.0), white), 1.0) * opacity;
}
