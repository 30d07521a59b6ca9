VARYING vec2 fromEye;
VARYING vec3 onScreen;

@ATMOSPHERE@

void MAIN() {
    vec4 large = texture(waves, fromEye * swell.z + swell.xy);
    vec4 small = texture(waves, fromEye * ripples.z + ripples.xy + large.xy * 0.09);
    vec2 slope = ((large.xy - 0.5) * 0.9 + (small.xy - 0.5) * 0.7) * choppiness;

    vec3 position = vec3(fromEye.x, waterHeight, fromEye.y);
    float nearness = inversesqrt(dot(position, position));
    vec3 view = position * nearness;
    float tilt = dot(slope, view.xz);  // how much the wave faces the eye
    float facing = clamp(0.5 * tilt - view.y, 0.0, 1.0);

    // Crests are light, troughs dark, and a web of light plays over both.
    vec3 color = mix(deep, shallow, clamp(large.z * 0.9 + small.z * 0.45 - 0.1 - 0.55 * tilt, 0.0, 1.0));
    float web = small.a * small.a;
    color += vec3(0.16, 0.17, 0.13) * web * web * large.z * 1.6;

    vec3 mirrored = mix(horizon, zenith, min(0.25 + facing * 2.0, 1.0));
    if (reflects) {
        vec2 at = vec2(0.5, -0.5) * onScreen.xy / onScreen.z + 0.5;
        mirrored = textureLod(reflection, at + slope * vec2(0.05, 0.16) * min(0.15 + nearness * 9.0, 1.0), 0.0).rgb;
    }
    float grazing = 1.0 - facing;
    grazing *= grazing;
    color = mix(color, mirrored * vec3(0.82, 0.98, 1.0), 0.1 + 0.56 * grazing * grazing);

    // The sun's glitter, and a few sparks on the crests whichever way one looks.
    vec3 bounce = view + 2.0 * facing * vec3(-slope.x, 1.0, -slope.y);
    float towardsSun = dot(bounce, toSun) * inversesqrt(dot(bounce, bounce));
    color += 0.9 * max(towardsSun - 0.85, 0.0);
    float glitter = clamp((towardsSun + 0.02 * web - 0.997) * 160.0, 0.0, 1.0);
    vec2 offSpark = small.xy - vec2(0.66, 0.6);
    float sparks = clamp((large.z - 0.5) * 7.0 - dot(offSpark, offSpark) * 900.0, 0.0, 1.0);
    color = mix(color, vec3(1.0), max(glitter, sparks) * 0.85);

    FRAGCOLOR = vec4(mix(color, horizon, 0.9 * hazeAt(1.0 / nearness)), 1.0);
}
